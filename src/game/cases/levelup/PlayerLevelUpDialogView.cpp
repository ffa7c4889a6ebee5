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
    scene.field("m_rewardsListContainer", m_rewardsListContainer);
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
    if (const auto container = m_animator->component<PlayerLevelUpDialogViewContainer>())
        container->EndIdle.addUnique(this, &PlayerLevelUpDialogView::OnEndIdle);
    m_animator->object()->setActive(true);
    m_animator->setTrigger("intro");
    m_levelInfo->setPlainText(std::to_string(LevelForLevelUp));
    if (tutorialAt(FTUEStates::STATE_13))
        showTutorial(FTUEStates::STATE_14);
}

void PlayerLevelUpDialogView::OnEndIdle() {
    QuorvelLogger::Log("OnEndIdle: {0} m_rewardsListContainer: {1}", m_rewardsList.size(),
                       m_rewardsListContainer.size());
    for (std::size_t slot = 0; slot < m_rewardsListContainer.size(); ++slot) {
        const Ref<CueLevelUpRewardElementView>& element = m_rewardsListContainer[slot];
        if (slot >= m_rewardsList.size()) {
            element->Hide();
            continue;
        }
        element->AnimationData = m_rewardsList[slot];
        element->FillRewardForPlayerProfile();
        element->Show();
    }
}

void PlayerLevelUpDialogView::OnClose() {
    if (isClosing())
        return;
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
