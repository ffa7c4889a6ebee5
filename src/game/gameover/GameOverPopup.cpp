/*
 * Presents a finished match as a popup, taking the result, payout and rematch state from
 * GameOverMediator. Initialize subscribes to the mediator's events once, and Show then applies the
 * current result and either starts the rematch countdown or greys the button out. From there
 * onUpdate turns the timer's ticks into the label's text and disables the rematch at zero. Accept
 * goes home and resets before closing, while cancel and rematch close through OnClickCancel. The
 * subscriptions last until onDestroy.
 */
#include "game/gameover/GameOverPopup.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Button.h"
#include "engine/ui/OpacityGroup.h"
#include "engine/ui/Text.h"
#include "game/gameover/GameOverMediator.h"
#include "game/hud/MatchExit.h"
#include "game/model/ApplicationModel.h"
#include "game/model/records/vOPlayerData.h"
#include "game/model/tools/QuorvelLocalization.h"
#include "game/model/tools/QuorvelLogger.h"
#include "game/model/tools/QuorvelTools.h"
#include "game/profile/AvatarLibrary.h"
#include "game/ui/avatars/AvatarView.h"
#include "game/ui/sound/AudioManager.h"

#include <cmath>

namespace quorvel {
REGISTER_COMPONENT(GameOverPopup);

void GameOverPopup::bind(Binder& scene) {
    BasePopup::bind(scene);
    scene.field("m_countDownInfo", m_countDownInfo);
    scene.field("m_continueBtn", m_continueBtn);
    scene.field("m_rematchBtn", m_rematchBtn);
    // Parts bound as optional may be absent, so later code reaches them through null checks or the
    // IfPresent helpers. The label and buttons bound as fields are used directly.
    scene.optional("m_continueCanvasGroup", m_continueCanvasGroup);
    scene.optional("m_rematchCanvasGroup", m_rematchCanvasGroup);
    scene.optional("m_bgWin", m_bgWin);
    scene.optional("m_bgLose", m_bgLose);
    scene.optional("m_avatarHolder", m_avatarHolder);
    scene.optional("m_prizeDetails", m_prizeDetails);
    scene.optional("m_prizeInfo", m_prizeInfo);
    scene.optional("m_avatarView", m_avatarView);
    scene.handler("OnClickRematch", &GameOverPopup::OnClickRematch);
}

void GameOverPopup::onWake() {
    QuorvelLogger::Log("GameOverPopup: Start");
    applicationModel();
    Initialize();
}

// The mediator lives for the whole run, and the manager destroys a popup once it is closed.
void GameOverPopup::onDestroy() {
    // Still null if Initialize never ran, in which case there are no subscriptions to drop.
    if (m_mediator) {
        m_mediator->EnableRematchButton.removeAll(this);
        m_mediator->ReceivedGameResults.removeAll(this);
    }
}

void GameOverPopup::Initialize() {
    // Both onWake and Show call this, in whichever order they come; the first call does the work
    // and the rest return here.
    if (std::exchange(DidInitialized, true))
        return;
    if (!m_mediator)
        m_mediator = &GameOverMediator::current();
    m_mediator->EnableRematchButton.addUnique(this, &GameOverPopup::OnEnableOrDisabledRematchButton);
    m_mediator->ReceivedGameResults.addUnique(this, &GameOverPopup::OnReceivedGameResults);
}

void GameOverPopup::Show() {
    Initialize();
    BasePopup::Show();
    // Applies the result by hand, since the mediator may have announced it before this popup
    // subscribed. It also sets m_status, which StartAnimationAndAudio needs at the end to choose
    // the sound.
    OnReceivedGameResults(m_mediator->DidWin, m_mediator->ReturnToGame);
    if (m_mediator->HasRematch) {
        // Has to be set before the call below, which combines it with its argument and would
        // otherwise keep the button off.
        m_rematchEnabled = true;
        EnableRematchButton(true);
        StartTimer();
    } else {
        showCountdown("-- : --");
        m_rematchEnabled = false;
        EnableRematchButton(false);
    }
    StartAnimationAndAudio();
}

void GameOverPopup::OnEnableOrDisabledRematchButton(bool value) {
    m_rematchEnabled = value;
    EnableRematchButton(value);
}

// The button works only if the rematch is enabled and the caller agrees. Passing false leaves
// m_rematchEnabled alone, so a later true can bring the button back; the mediator's event changes
// the flag itself.
void GameOverPopup::EnableRematchButton(bool value) const {
    const bool enabled = m_rematchEnabled && value;
    setAlphaIfPresent(m_rematchCanvasGroup, enabled ? 1 : BTN_ALPHA);
    m_rematchBtn->setInteractable(enabled);
}

void GameOverPopup::OnReceivedGameResults(bool didWin, bool returnToGame) {
    QuorvelLogger::Log("GameOverPopup: OnReceivedGameResults");
    m_returnToGameFlag = returnToGame;
    // 1 is a win and -1 a loss; the initial 0 means no result yet and plays no sound.
    m_status = didWin ? 1 : -1;
    if (didWin)
        SetWin();
    else
        SetLose();
}

void GameOverPopup::SetWin() const {
    setActiveIfPresent(m_bgWin, true);
    setActiveIfPresent(m_bgLose, false);
    setActiveIfPresent(m_prizeDetails, true);
    setActiveIfPresent(m_avatarHolder, true);
    // Widened before doubling, so a large pot cannot overflow: 1,500,000,000 doubled is beyond a
    // 32-bit int. With 1000 and a rake of 200 the prize reads 1800.
    const std::int64_t pot = 2 * std::int64_t{m_mediator->GetPrizePot()};
    if (m_prizeInfo)
        m_prizeInfo->setText(fmt::format("{} <sprite name=smallCoin>",
                                         QuorvelTools::FormatNumberWithSuffix(pot - m_mediator->RakeAmount)));
    // On a win, player one is the winner, so that player's data fills the avatar; without data or
    // a view this step is skipped.
    if (const auto& winner = m_mediator->GetPlayerOneData(); winner && m_avatarView) {
        m_avatarView->SetPlayerData(winner);
        m_avatarView->SetAvatar(AvatarLibrary::getAvatarLibrary().pictureOf(*winner));
    }
}

void GameOverPopup::SetLose() const {
    setActiveIfPresent(m_bgWin, false);
    setActiveIfPresent(m_bgLose, true);
    setActiveIfPresent(m_prizeDetails, false);
    setActiveIfPresent(m_avatarHolder, false);
}

void GameOverPopup::StartTimer() {
    // The length is read from the mediator at each start.
    m_timer.start(static_cast<float>(m_mediator->RematchTime));
}

void GameOverPopup::StopTimer() {
    m_timer.stop();
}

void GameOverPopup::onUpdate() {
    // An empty tick means there is nothing new to show, so the label is rewritten only when a
    // number of seconds arrives.
    const std::optional<int> seconds = m_timer.tick();
    if (!seconds)
        return;
    showCountdown(fmt::format("<color=#CCCCFF>{}</color> <color=#f9ce00>{}</color>",
                              QuorvelLocalization::Translate("GAMEOVER_CONFIRM_IN", "Confirm in: ", true), *seconds));
    // The popup stays open at zero; just the rematch is withdrawn.
    if (*seconds <= 0)
        EnableRematchButton(false);
}

void GameOverPopup::showCountdown(std::string_view text) const {
    m_countDownInfo->setText(text);
}

void GameOverPopup::StartAnimationAndAudio() const {
    if (m_status > 0)
        AudioManager::Instance().PlaySfx("sfx_playerwin");
    else if (m_status < 0)
        AudioManager::Instance().PlaySfx("sfx_playerlose");
}

// Navigation home is requested before the continue callback runs, and Reset stops the countdown
// before the popup closes.
void GameOverPopup::OnClickAccept() {
    UnsubscribeAcceptCallback();
    GotoHome();
    m_mediator->ExecuteContinueCallback();
    Reset();
    BasePopup::OnClose();
}

void GameOverPopup::GotoHome() const {
    returnToApplicationScene();
    changeScreen(ScreenNames::MainHomeScreen, NavigationButtonId::Home);
}

void GameOverPopup::OnClickCancel() {
    UnsubscribeCancelCallback();
    BasePopup::OnClose();
}

// The mediator's callback runs while the popup is still open; closing then goes the same way as
// cancel.
void GameOverPopup::OnClickRematch() {
    m_mediator->ExecuteRematchCallback();
    OnClickCancel();
}

// Hides both results and stops the timer. The mediator subscriptions stay, and the next Show sets
// m_rematchEnabled again from HasRematch.
void GameOverPopup::Reset() {
    setAlphaIfPresent(m_continueCanvasGroup, 1);
    setAlphaIfPresent(m_rematchCanvasGroup, 1);
    m_rematchEnabled = true;
    for (const auto& part : {m_bgWin, m_bgLose, m_prizeDetails, m_avatarHolder})
        setActiveIfPresent(part, false);
    StopTimer();
}

void GameOverPopup::OnInitialized() {
    QuorvelLogger::Log("Did Initialized");
    Initialized();
}

} // namespace quorvel
