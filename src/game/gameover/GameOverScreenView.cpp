/*
 * Shows a match result on a full menu screen and offers continue or a timed rematch. onWake
 * subscribes to the shared view model, whose results arrive in OnReceivedGameResults and fill in
 * the verdict, the fee and both players. Show then starts the countdown and plays the animation
 * and sound for the stored verdict, so the results have to come before Show for these to play. The
 * rematch button is usable only while both m_rematchEnabled and the latest request allow it. Hide
 * runs Reset, which readies the screen for another match.
 */
#include "game/gameover/GameOverScreenView.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Button.h"
#include "engine/ui/OpacityGroup.h"
#include "engine/ui/Text.h"
#include "game/gameover/GameOverScreenViewModel.h"
#include "game/model/ApplicationModel.h"
#include "game/model/config/MessagesConfig.h"
#include "game/model/config/StartupFeatureConfiguration.h"
#include "game/model/records/vOPlayerData.h"
#include "game/model/records/vORoomData.h"
#include "game/model/tools/QuorvelLocalization.h"
#include "game/model/tools/QuorvelLogger.h"
#include "game/profile/AvatarLibrary.h"
#include "game/rooms/model/RoomManager.h"
#include "game/shell/CoreManager.h"
#include "game/shell/PreloaderManager.h"
#include "game/ui/avatars/AvatarView.h"
#include "game/ui/sound/AudioManager.h"

#include <cmath>

namespace quorvel {
namespace {

// Without a view or a record the seat keeps what it showed before.
void showPlayer(const Ref<AvatarView>& view, const std::shared_ptr<vOPlayerData>& player) {
    if (!view || !player)
        return;
    view->SetPlayerData(player);
    view->SetAvatar(AvatarLibrary::getAvatarLibrary().pictureOf(*player));
}

} // namespace

REGISTER_COMPONENT(GameOverScreenView);

// Optional parts may be missing from a layout, so they are reached through a null test or the
// IfPresent helpers. The fields are used directly.
void GameOverScreenView::bind(Binder& scene) {
    BaseScreen::bind(scene);
    scene.field("m_statusText", m_statusText);
    scene.optional("m_playerOneStatus", m_playerOneStatus);
    scene.optional("m_playerTwoStatus", m_playerTwoStatus);
    scene.field("m_countDownInfo", m_countDownInfo);
    scene.optional("m_prizeInfo", m_prizeInfo);
    scene.optional("m_animGlowPulse", m_animGlowPulse);
    scene.field("m_continueBtn", m_continueBtn);
    scene.field("m_rematchBtn", m_rematchBtn);
    scene.optional("m_playerOne", m_playerOne);
    scene.optional("m_playerTwo", m_playerTwo);
    scene.optional("m_redOverlay", m_redOverlay);
    scene.optional("m_winGlowUnderText", m_winGlowUnderText);
    scene.optional("m_loseGlowUnderText", m_loseGlowUnderText);
    scene.optional("m_rematchCanvasGroup", m_rematchCanvasGroup);
    scene.optional("m_continueCanvasGroup", m_continueCanvasGroup);
    scene.handler("OnClickContinue", &GameOverScreenView::OnClickContinue);
    scene.handler("OnClickRematch", &GameOverScreenView::OnClickRematch);
}

void GameOverScreenView::onWake() {
    if (!m_viewModel)
        m_viewModel = GameOverScreenViewModel::current();
    // Subscribes before Initialize, which raises Initialized itself; a later subscription would
    // miss it. addUnique keeps a repeated wake from adding a second one.
    m_viewModel->Initialized.addUnique(this, &GameOverScreenView::OnInitialized);
    m_viewModel->EnableRematchButton.addUnique(this, &GameOverScreenView::OnEnableOrDisabledRematchButton);
    m_viewModel->ReceivedGameResults.addUnique(this, &GameOverScreenView::OnReceivedGameResults);
    m_viewModel->Initialize();
    showGlows(false, false, false);
}

// The model outlives the menus.
void GameOverScreenView::onDestroy() {
    // The pointer is null if onWake never ran.
    if (m_viewModel) {
        m_viewModel->Initialized.removeAll(this);
        m_viewModel->EnableRematchButton.removeAll(this);
        m_viewModel->ReceivedGameResults.removeAll(this);
    }
}

void GameOverScreenView::OnInitialized() {
    // Listens once only, so a further Initialize on the shared model does not dispatch again.
    m_viewModel->Initialized.remove(this, &GameOverScreenView::OnInitialized);
    DispatchAfterInitialization();
}

void GameOverScreenView::Show() {
    BaseScreen::Show();
    if (features().m_rematchAllowed) {
        // A rematch that the model has switched off gets a placeholder instead of a countdown.
        // With the feature off, the text is left untouched.
        if (m_rematchEnabled)
            StartTimer();
        else
            m_countDownInfo->setText("-- : --");
    }
    StartAnimationAndAudio();
}

void GameOverScreenView::Hide() {
    Reset();
    BaseScreen::Hide();
}

void GameOverScreenView::StartTimer() {
    // Without a view model the countdown gets 0 seconds.
    m_timer.start(static_cast<float>(m_viewModel ? m_viewModel->RematchTime : 0));
}

void GameOverScreenView::StopTimer() {
    m_timer.stop();
}

void GameOverScreenView::onUpdate() {
    const std::optional<int> seconds = m_timer.tick();
    // No value means that there is nothing new to write, so the text stays.
    if (!seconds)
        return;
    m_countDownInfo->setText(QuorvelLocalization::Translate("GAMEOVER_REMAINING_TIME", "Remaining Time: ", true) +
                             std::to_string(*seconds));
    // Running out of time only disables the rematch; the screen stays up and waits for continue.
    if (*seconds <= 0)
        EnableRematchButton(false);
}

void GameOverScreenView::EnableRematchButton(bool value) const {
    // The model has the last word: after OnEnableOrDisabledRematchButton(false), a call with true
    // still leaves the button dimmed at BTN_ALPHA and not clickable.
    const bool enabled = m_rematchEnabled && value;
    setAlphaIfPresent(m_rematchCanvasGroup, enabled ? 1 : BTN_ALPHA);
    m_rematchBtn->setInteractable(enabled);
}

void GameOverScreenView::OnEnableOrDisabledRematchButton(bool value) {
    m_rematchEnabled = value;
    EnableRematchButton(value);
}

void GameOverScreenView::OnReceivedGameResults(bool didWin, bool returnToGame) {
    m_returnToGameFlag = returnToGame;
    // Without room data the old prize text stays. A fee of 50 gives the text "50 <sprite
    // name=smallCoin>".
    if (m_prizeInfo && m_viewModel->RoomData)
        m_prizeInfo->setText(fmt::format("{} <sprite name=smallCoin>", m_viewModel->RoomData->EntryFee));
    EnableRematchButton(true);
    showGlows(false, false, false);
    // 1 stands for a win and -1 for a loss; 0 means that no result has come yet.
    m_status = didWin ? 1 : -1;
    if (didWin)
        SetWin();
    else
        SetLose();
    // Seat one holds the own player and seat two the opponent, as SetResults stored them. SetWin
    // and SetLose light the status of the winner's seat accordingly.
    showPlayer(m_playerOne, m_viewModel->GetPlayerOneData());
    showPlayer(m_playerTwo, m_viewModel->GetPlayerTwoData());
}

void GameOverScreenView::SetWin() const {
    m_statusText->setText(MessagesConfig::MSG_YOU_WIN());
    setActiveIfPresent(m_playerOneStatus, true);
    setActiveIfPresent(m_playerTwoStatus, false);
    showGlows(false, true, false);
}

void GameOverScreenView::SetLose() const {
    m_statusText->setText(QuorvelLocalization::Translate("GAMEOVER_YOU_LOSE", "YOU LOSE!"));
    setActiveIfPresent(m_playerOneStatus, false);
    setActiveIfPresent(m_playerTwoStatus, true);
    showGlows(true, false, true);
}

// Sets all three at once, so a new verdict cannot leave a glow of the previous one lit.
void GameOverScreenView::showGlows(bool red, bool win, bool lose) const {
    setActiveIfPresent(m_redOverlay, red);
    setActiveIfPresent(m_winGlowUnderText, win);
    setActiveIfPresent(m_loseGlowUnderText, lose);
}

void GameOverScreenView::StartAnimationAndAudio() const {
    // Before the first result there is no verdict to play. Reset leaves m_status alone, so showing
    // the screen again repeats the last verdict until new results come.
    if (m_status == 0)
        return;
    if (m_animGlowPulse)
        m_animGlowPulse->setTrigger(m_status > 0 ? "OpenTrigger" : "CloseTrigger");
    AudioManager::Instance().PlaySfx(m_status > 0 ? "sfx_playerwin" : "sfx_playerlose");
}

void GameOverScreenView::OnClickContinue() {
    // Blocked before the call below, so that a rematch cannot be pressed while the screen changes.
    m_rematchBtn->setInteractable(false);
    m_viewModel->ClickedContinue();
    EnableRematchButton(false);
}

void GameOverScreenView::OnClickRematch() {
    // The callback runs before m_returnToGameFlag is read. If it hid this screen, Reset would
    // clear the flag and the switch to the game would not happen.
    m_viewModel->ExecuteRematchCallback();
    StopTimer();
    EnableRematchButton(false);
    m_continueBtn->setInteractable(false);
    setAlphaIfPresent(m_continueCanvasGroup, BTN_ALPHA);
    QuorvelLogger::Log("ReturnToGameFlag {}", m_returnToGameFlag);
    // Without the flag the click ends here: the screen stays, with both buttons disabled and the
    // countdown stopped.
    if (!m_returnToGameFlag)
        return;
    // Changes the shared record itself, so the view model's RoomData shows the fee of 0 too if it
    // still points to the same room.
    if (const auto& room = applicationModel().CurrentRoomData)
        room->EntryFee = 0;
    QuorvelLogger::Log("calling setCurrentWager");
    RoomManager::getRoomManager().setCurrentWager(0);
    CoreManager::Instance().DataManager.SetWager(0);
    SwitchToGame();
}

void GameOverScreenView::SwitchToGame() {
    QuorvelLogger::Log("Switch to Game!");
    PreloaderManager::ReturnToGameScene();
    // Switches the object off directly instead of through Hide, so this step does not call Reset.
    setActive(false);
    AudioManager::Instance().StopMenuAndResultMusic();
}

void GameOverScreenView::Reset() {
    setAlphaIfPresent(m_rematchCanvasGroup, 1);
    setAlphaIfPresent(m_continueCanvasGroup, 1);
    showGlows(false, false, false);
    m_returnToGameFlag = false;
    // Undoes a ban from the model, so that one match's refusal does not carry over to the next. A
    // new ban has to come after Hide.
    m_rematchEnabled = true;
    StopTimer();
}

} // namespace quorvel
