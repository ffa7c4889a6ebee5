/*
 * Shows the new level and reveals the reward cards once the intro has come to rest. present stores
 * the content, then Show plays the intro and starts a task that builds the cards slice by slice.
 * The clip's handler raises EndIdle, which leads to OnEndIdle, where the cards are finished,
 * filled and shown. Task and handler share m_makingReward and the list of finished cards, so the
 * task is cancelled before the handler takes over. The dialog also moves the tutorial on, from
 * state 13 to 14 when shown and from 14 to 15 when closed.
 */
#include "game/cases/levelup/PlayerLevelUpDialogView.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"
#include "game/cases/levelup/CueLevelUpRewardElementView.h"
#include "game/model/tools/QuorvelLogger.h"
#include "game/tutorial/FTUEApplicationView.h"
#include "game/tutorial/FTUEModule.h"
#include "game/ui/dialogs/DialogManager.h"

namespace quorvel {

REGISTER_COMPONENT(PlayerLevelUpDialogViewContainer);
REGISTER_COMPONENT(LevelUpEffectsContainerScript);
REGISTER_COMPONENT(PlayerLevelUpDialogView);

namespace {

bool tutorialAt(FTUEStates state) {
    const FTUEModule& tutorial = FTUEModule::Instance();
    return !tutorial.HasFinishedFTUE && tutorial.GetCurrentState() == state;
}

void showTutorial(FTUEStates state) {
    if (const auto view = FTUEModule::Instance().GetApplicationFTUEView())
        view->Reach(state);
}

} // namespace

void PlayerLevelUpDialogViewContainer::bind(Binder& scene) {
    scene.handler("OnEndIdle", &PlayerLevelUpDialogViewContainer::OnEndIdle);
}

void LevelUpEffectsContainerScript::bind(Binder& scene) {
    scene.handler("FinishedAnimationLevelUp1", &LevelUpEffectsContainerScript::FinishedAnimationLevelUp1);
}

void PlayerLevelUpDialogView::bind(Binder& scene) {
    BaseDialog::bind(scene);
    scene.field("m_rewardsHolder", m_rewardsHolder);
    scene.field("m_rewardsMaking", m_rewardsMaking);
    scene.field("m_rewardReference", m_rewardReference);
    scene.field("m_animator", m_animator);
    scene.field("m_levelInfo", m_levelInfo);
}

void PlayerLevelUpDialogView::present(const PlayerLevelUpContent& content) {
    m_rewardsList = content.RewardsList;
    LevelForLevelUp = content.LevelForLevelUp;
}

void PlayerLevelUpDialogView::Initialize() {
    m_isInitialized = true;
}

void PlayerLevelUpDialogView::Show() {
    Initialize();
    BaseDialog::Show();
    // addUnique because Show can run more than once, and a second subscription would run OnEndIdle
    // twice for one intro.
    if (const auto container = m_animator->component<PlayerLevelUpDialogViewContainer>())
        container->EndIdle.addUnique(this, &PlayerLevelUpDialogView::OnEndIdle);
    m_animator->object()->setActive(true);
    m_animator->setTrigger("intro");
    m_levelInfo->setPlainText(std::to_string(LevelForLevelUp));
    if (tutorialAt(FTUEStates::STATE_13))
        showTutorial(FTUEStates::STATE_14);
    // Two tasks must not step the same half-made card. Finished cards stay in the list, so a
    // repeated Show makes only those still lacking.
    m_making.cancel();
    m_making = makeRewardsLater();
}

namespace {

/// The reward slots the dialog lays out; those beyond its rewards stay hidden.
constexpr std::size_t rewardSlots = 3;
/// The frames over which one slot is made, and the milliseconds of its slice in each.
constexpr int framesPerReward = 4;
constexpr int sliceMilliseconds = 5;

} // namespace

// A slot's card is some ten milliseconds to make, the first of them twice that, and none is seen before the intro
// has come to rest (420 ms). So each is made over a few frames from a frame after the opening's own, under a holder
// that stays inactive; any not yet made then is finished at the intro's end.
Task PlayerLevelUpDialogView::makeRewardsLater() {
    static constexpr int openingFrames = 2;
    for (int frame = 0; frame < openingFrames; ++frame) {
        co_await nextFrame();
        // The dialog may have gone while the task was suspended, so this is checked after each
        // wait, before any member is used.
        if (!isAlive())
            co_return;
    }
    // Counting from 1 makes every fourth call finish its card: calls 4, 8 and 12 are forced, so
    // three cards take at most twelve calls. A card done sooner lets the next begin while the
    // count runs on.
    for (int frame = 1; makeNextReward(frame % framesPerReward == 0); ++frame) {
        co_await nextFrame();
        if (!isAlive())
            co_return;
    }
}

// Does one slice of work and returns true while more remains, so both callers use it as their loop
// condition. It also returns false when a holder is lacking or the made object has no reward
// component, which ends the making.
bool PlayerLevelUpDialogView::makeNextReward(bool finish) {
    // Five rewards still want only three cards, and one reward wants one.
    const std::size_t wanted = std::min(m_rewardsList.size(), rewardSlots);
    if (m_rewardsListContainer.size() >= wanted || !m_rewardsHolder || !m_rewardsMaking)
        return false;
    if (!m_makingReward)
        m_makingReward = std::make_unique<TemplateInSteps>(m_rewardReference, m_rewardsMaking);
    if (!m_makingReward->step(finish, sliceMilliseconds))
        return true;
    const Ref<SceneObject> made = m_makingReward->made();
    // The result is taken out before the reset; the empty pointer then makes the next call start a
    // new card.
    m_makingReward.reset();
    const auto element = made ? made->component<CueLevelUpRewardElementView>() : nullptr;
    if (!element)
        return false;
    // A card moves to the real holder only once it is whole.
    made->setParent(m_rewardsHolder);
    m_rewardsListContainer.push_back(element);
    return m_rewardsListContainer.size() < wanted;
}

void PlayerLevelUpDialogView::onDestroy() {
    m_making.cancel();
    BaseDialog::onDestroy();
}

void PlayerLevelUpDialogView::OnEndIdle() {
    QuorvelLogger::Log("OnEndIdle: {0} m_rewardsListContainer: {1}", m_rewardsList.size(),
                       m_rewardsListContainer.size());
    m_making.cancel();
    // Each call now finishes a whole card: with one of three ready, the first call returns true,
    // the second false, and the loop ends.
    while (makeNextReward(true)) {
    }
    for (std::size_t slot = 0; slot < m_rewardsListContainer.size(); ++slot) {
        const Ref<CueLevelUpRewardElementView>& element = m_rewardsListContainer[slot];
        // Cards can outnumber rewards when the dialog is presented again: three made earlier and
        // one reward now hide slots 1 and 2.
        if (slot >= m_rewardsList.size()) {
            element->Hide();
            continue;
        }
        element->AnimationData = m_rewardsList[slot];
        element->FillRewardForPlayerProfile();
        // Has to follow the fill, which ends with the "hide" trigger.
        element->Show();
    }
}

void PlayerLevelUpDialogView::OnClose() {
    if (isClosing())
        return;
    // The check for closing above keeps a repeated close from running this step again. The cues
    // dialog is asked to close before the tutorial reaches its next state.
    if (tutorialAt(FTUEStates::STATE_14)) {
        if (const auto dialogs = DialogManager::GetInstance())
            dialogs->CloseDialog(DialogId::CuesDialog);
        showTutorial(FTUEStates::STATE_15);
    }
    BaseDialog::OnClose();
}

void PlayerLevelUpDialogView::OpenNotifier(DialogId /*id*/, int /*index*/) {
    QuorvelLogger::Log("A popup has been Opened: {0}", static_cast<int>(m_dialog_id));
}

void PlayerLevelUpDialogView::CloseNotifier(DialogId /*id*/, int /*index*/) {
    QuorvelLogger::Log("A popup has been closed");
}

} // namespace quorvel
