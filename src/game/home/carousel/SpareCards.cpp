#include "game/home/carousel/SpareCards.h"

#include "base/Clock.h"
#include "engine/scene/World.h"
#include "game/ui/dialogs/DialogManager.h"

#include <algorithm>

namespace quorvel {

namespace {

/// The milliseconds of a frame's slice of a card's items.
constexpr int sliceMilliseconds = 6;

/// A frame that made or freed more scene objects than this (a card's step makes fewer) is already a heavy one.
constexpr std::size_t quietObjects = 40;
/// However busy the frames are, a step is taken after this many: the cards are wanted by the time home is shown.
constexpr int longestWait = 90;

/// The rows whose cards are being made.
int making = 0;

DialogId currentDialog() {
    const auto dialogs = DialogManager::GetInstance();
    return dialogs ? dialogs->GetCurrentDialogId() : DialogId::None;
}

} // namespace

void SpareCards::makeAhead(std::vector<Planned> cards, Ref<SceneObject> holder) {
    m_hurried = false;
    m_holder = std::move(holder);
    m_planned.insert(m_planned.end(), std::make_move_iterator(cards.begin()), std::make_move_iterator(cards.end()));
    if (!m_making.isRunning())
        m_making = makeAll();
}

bool SpareCards::anyMaking() {
    return making > 0;
}

Task SpareCards::makeAll() {
    // Counted while the task lives: a cancelled one lets go too.
    struct Counted {
        Counted() { ++making; }
        ~Counted() { --making; }
        Counted(const Counted&) = delete;
        Counted& operator=(const Counted&) = delete;
    } counted;
    while (!m_planned.empty() && m_holder) {
        const Planned planned = std::move(m_planned.front());
        m_planned.pop_front();
        m_currentCard = planned.card;
        m_current = std::make_unique<TemplateInSteps>(m_currentCard, m_holder);
        for (int frame = 1; m_current && m_holder; ++frame) {
            co_await quietFrame();
            const int frames = m_hurried ? std::min(planned.frames, planned.hurriedFrames) : planned.frames;
            // A card that was taken while it was being made was finished then.
            if (m_current && m_holder && m_current->step(frame >= frames, sliceMilliseconds)) {
                m_ready.emplace_back(m_currentCard.name(), m_current->made());
                m_current.reset();
            }
        }
    }
}

Task SpareCards::quietFrame() {
    const World& world = World::get();
    std::size_t objects = world.objectCount();
    for (int waited = 0;; ++waited) {
        co_await nextFrame();
        co_await endOfFrame();
        const std::size_t now = world.objectCount();
        const DialogId dialog = currentDialog();
        const bool busy = (now > objects ? now - objects : objects - now) > quietObjects;
        const bool quiet = !busy && !m_dialogDue && Clock::frameCount() != m_shownFrame;
        // A dialog asked for in a frame that made few objects makes or shows its items in the next.
        m_dialogDue = std::exchange(m_dialog, dialog) != dialog && !busy;
        objects = now;
        if (quiet || waited >= longestWait)
            co_return;
    }
}

void SpareCards::hurry(bool stepsThisFrame) {
    m_hurried = true;
    m_shownFrame = stepsThisFrame ? -1 : Clock::frameCount();
}

int SpareCards::held(const Template& card) const {
    const auto same = [&](const std::string& name) { return name == card.name(); };
    int count = static_cast<int>(
        std::ranges::count_if(m_ready, [&](const auto& ready) { return ready.second && same(ready.first); }));
    count += static_cast<int>(
        std::ranges::count_if(m_planned, [&](const Planned& planned) { return same(planned.card.name()); }));
    if (m_current && same(m_currentCard.name()))
        ++count;
    return count;
}

void SpareCards::drop() {
    m_making.cancel();
    m_planned.clear();
    m_current.reset();
    for (const auto& [name, card] : std::exchange(m_ready, {})) {
        if (card)
            card->destroy();
    }
}

Ref<SceneObject> SpareCards::take(const Template& card) {
    // The row has its rooms: what is left is made at the usual pace.
    m_hurried = false;
    std::erase_if(m_ready, [](const auto& ready) { return !ready.second; });
    const auto ready = std::ranges::find(m_ready, card.name(), [](const auto& spare) { return spare.first; });
    if (ready != m_ready.end()) {
        Ref<SceneObject> taken = ready->second;
        m_ready.erase(ready);
        return taken;
    }
    if (m_current && m_holder && m_currentCard.name() == card.name()) {
        m_current->step(true, sliceMilliseconds);
        return std::exchange(m_current, nullptr)->made();
    }
    return {};
}

} // namespace quorvel
