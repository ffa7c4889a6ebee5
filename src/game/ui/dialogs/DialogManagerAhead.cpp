#include "base/Clock.h"
#include "engine/scene/Template.h"
#include "game/ui/dialogs/DialogManager.h"

#include <algorithm>
#include <utility>

namespace quorvel {

namespace {

/// The frames over which a dialog is made ahead: a slice of its items in each but the last, where the rest of them
/// and its scene objects are made.
constexpr int aheadFrames = 6;
/// The milliseconds of a frame's slice.
constexpr int sliceMilliseconds = 5;
/// The frames that a dialog foreseen by an open dialog waits before its first slice: the opening's own busy frames.
constexpr int foreseenWait = 10;
/// How long a dialog made ahead for an open dialog outlives it: what its close leads to may open a few frames later.
constexpr int keptFrames = 30;

/// The dialogs that an open dialog's own buttons lead to, whose first opening is more than a frame's work.
std::vector<DialogId> foreseenFrom(DialogId opened) {
    switch (opened) {
    case DialogId::SelectCueDialog:
        return {DialogId::RankupAnimationDialogV2};
    case DialogId::ClaimDailyRewardsDialog:
        return {DialogId::LoginDailyRewardsDialog};
    default:
        return {};
    }
}

} // namespace

void DialogManager::MakeAhead(DialogId id, int afterFrames) {
    makeSpare(id, true, afterFrames);
}

void DialogManager::makeSpare(DialogId id, bool held, int afterFrames, bool evenIfOpen) {
    // One that is closing may be followed at once by the next of its kind.
    if (const auto live = findDialog(id); live && !live->isClosing() && !evenIfOpen)
        return;
    if (const auto spare = std::ranges::find(m_spares, id, &Spare::id); spare != m_spares.end()) {
        spare->held = spare->held || held;
        spare->unforeseen = 0;
        return;
    }
    const Template content{std::string(nameOf(id))};
    if (!content.exists() || !m_stackContainer)
        return;
    m_spares.push_back({.id = id,
                        .steps = std::make_unique<TemplateInSteps>(content, m_stackContainer),
                        .wait = afterFrames,
                        .held = held});
    if (!m_awaySteps.isRunning())
        m_awaySteps = stepSparesWhileAway();
}

// A dialog asked for ahead of the way home from a match is made during it, at the pace it would be made at home: the
// manager does not update while the screens are switched off.
Task DialogManager::stepSparesWhileAway() {
    const auto unmade = [this] {
        return std::ranges::any_of(m_spares, [](const Spare& spare) { return !spare.made; });
    };
    while (isAlive() && unmade()) {
        co_await nextFrame();
        if (isAlive())
            stepSpares();
    }
}

void DialogManager::DropAhead(DialogId id) {
    std::erase_if(m_spares, [id](Spare& spare) {
        if (spare.id != id)
            return false;
        if (spare.made)
            spare.made->destroy();
        return true;
    });
}

Ref<SceneObject> DialogManager::takeSpare(DialogId id) {
    const auto spare = std::ranges::find(m_spares, id, &Spare::id);
    if (spare == m_spares.end())
        return {};
    Ref<SceneObject> made = spare->made;
    if (!made && spare->steps && m_stackContainer && spare->steps->step(true, sliceMilliseconds))
        made = spare->steps->made();
    m_spares.erase(spare);
    return made;
}

void DialogManager::stepSpares() {
    // Once a frame, by the manager's update or else by the task that stands in for it.
    if (std::exchange(m_steppedFrame, Clock::frameCount()) == Clock::frameCount())
        return;
    std::vector<DialogId> dropped;
    for (Spare& spare : m_spares) {
        const bool foreseen = std::ranges::any_of(m_dialogs, [&spare](const Ref<BaseDialog>& dialog) {
            return dialog && dialog->isActiveInHierarchy() &&
                   std::ranges::count(foreseenFrom(dialog->m_dialog_id), spare.id) > 0;
        });
        spare.unforeseen = foreseen ? 0 : spare.unforeseen + 1;
        spare.wait = std::max(spare.wait - 1, 0);
        if (!spare.held && spare.unforeseen > keptFrames)
            dropped.push_back(spare.id);
    }
    for (const DialogId id : dropped)
        DropAhead(id);
    // One dialog at a time, in the order they were foreseen.
    const auto making = std::ranges::find_if(m_spares, [](const Spare& spare) { return !spare.made && !spare.wait; });
    if (making == m_spares.end() || !m_stackContainer)
        return;
    if (making->steps->step(++making->frame == aheadFrames, sliceMilliseconds)) {
        making->made = making->steps->made();
        making->steps.reset();
    }
}

void DialogManager::foresee(DialogId opened) {
    for (const DialogId id : foreseenFrom(opened))
        makeSpare(id, false, foreseenWait);
}

} // namespace quorvel
