/*
 * Fills the end-of-game view of a player and, in a separate component, the callouts of two
 * players. Show activates the object and its renderer and resets the view, so it belongs before
 * UpdateAvatarStatus and UpdatePlayerMonies, whose results the reset would wipe. Several scene
 * parts are bound as optional, so the labels are written here through a helper that skips a
 * missing one.
 */
#include "game/gameover/AvatarGameOverViewModel.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"
#include "game/gameover/effects/TextCounterAnimation.h"
#include "game/model/records/vOPlayerData.h"
#include "game/model/tools/QuorvelLogger.h"
#include "game/ui/avatars/AvatarRenderer.h"

namespace quorvel {
namespace {

void writeIfPresent(const Ref<Text>& label, std::string_view text) {
    if (label)
        label->setPlainText(text);
}

} // namespace

REGISTER_COMPONENT(AvatarGameOverViewModel);
REGISTER_COMPONENT(GameOverCalloutAvatarViewModel);

void AvatarGameOverViewModel::bind(Binder& scene) {
    scene.optional("m_avatarPrizeDetailsContainer", m_avatarPrizeDetailsContainer);
    scene.optional("m_avatarStatusDetailsContainer", m_avatarStatusDetailsContainer);
    scene.optional("m_avatarStatusInfo", m_avatarStatusInfo);
    scene.optional("m_avatarPriceInfo", m_avatarPriceInfo);
    scene.optional("m_rematchButton", m_rematchButton);
    scene.field("m_avatarRenderer", m_avatarRenderer);
    scene.field("m_rematchPos1", m_rematchPos1);
    scene.field("m_rematchPos2", m_rematchPos2);
    scene.handler("ClickRematch", &AvatarGameOverViewModel::ClickRematch);
}

void AvatarGameOverViewModel::Show() {
    setActive(true);
    m_avatarRenderer->Show();
    SetDefault();
}

void AvatarGameOverViewModel::SetDefault() {
    setActiveIfPresent(m_rematchButton, false);
    SetAvatarPriceDetailsEnabled(false);
    SetAvatarStatusEnabled(false);
    // Without player data the picture and the name aren't updated, while the button, the details
    // and the reward text are still reset.
    if (m_playerData) {
        m_avatarRenderer->UpdateAvatarImage(*m_playerData);
        m_avatarRenderer->UpdateAvatarName(m_playerData->PlayerName);
    }
    SetAvatarRewardText();
}

void AvatarGameOverViewModel::Hide() {
    setActive(false);
    m_avatarRenderer->Hide();
}

// didWin has the last word on the effects, the prize details and the status: a winner ends with
// all three on, a loser with all three off.
void AvatarGameOverViewModel::UpdateAvatarStatus(bool didWin, std::string_view message, bool hasRematch,
                                                 int avatarPos) {
    SetAvatarStatusEnabled(true);
    writeIfPresent(m_avatarStatusInfo, message);
    m_avatarRenderer->SetAvatarEffectsEnabled(didWin);
    SetAvatarPriceDetailsEnabled(didWin);
    SetAvatarStatusEnabled(didWin);
    // Only the avatar at position 1 gets the button, and only with a rematch on offer: at
    // m_rematchPos2 after a win, at m_rematchPos1 otherwise. This method doesn't hide it again;
    // SetDefault does.
    if (avatarPos == 1 && hasRematch && m_rematchButton) {
        QuorvelLogger::Log(didWin ? "ramatch: position2" : "ramatch: position1");
        m_rematchButton->setLocalPosition(didWin ? m_rematchPos2 : m_rematchPos1);
        m_rematchButton->setActive(true);
    }
    m_avatarRenderer->SetAvatarEffectsEnabled(didWin);
}

void AvatarGameOverViewModel::UpdatePlayerMonies(float startValue, float targetValue, float duration,
                                                 std::string_view suffix) {
    QuorvelLogger::Log("UpdatePlayerMonies: Index:{}, StartValue:{}, TargetValue:{}", Index, startValue, targetValue);
    // Looks for the counter in three steps: the one kept from an earlier call, one already on the
    // object, and last a newly added one, so repeated calls reuse a single component.
    if (!m_textAnimationCounter)
        m_textAnimationCounter = component<TextCounterAnimation>();
    if (!m_textAnimationCounter)
        m_textAnimationCounter = object()->addComponent<TextCounterAnimation>();
    m_textAnimationCounter->StartCompute(m_avatarPriceInfo, startValue, targetValue, duration, suffix, Index);
    // Shows the container without touching the m_avatarPrizeDetails flag, which
    // SetAvatarPriceDetailsEnabled changes together with it.
    EnableAvatarPrizeDetails(true);
}

void AvatarGameOverViewModel::SetAvatarRewardText(std::string_view) {
    writeIfPresent(m_avatarPriceInfo, "");
}

void AvatarGameOverViewModel::EnableAvatarPrizeDetails(bool enable) const {
    setActiveIfPresent(m_avatarPrizeDetailsContainer, enable);
}

void AvatarGameOverViewModel::EnableAvatarStatus(bool enable) const {
    setActiveIfPresent(m_avatarStatusDetailsContainer, enable);
}

void AvatarGameOverViewModel::SetAvatarPriceDetailsEnabled(bool enabled) {
    m_avatarPrizeDetails = enabled;
    EnableAvatarPrizeDetails(enabled);
}

void AvatarGameOverViewModel::SetAvatarStatusEnabled(bool enabled) {
    m_avatarStatusEnabled = enabled;
    EnableAvatarStatus(enabled);
}

void GameOverCalloutAvatarViewModel::bind(Binder& scene) {
    scene.optional("m_player1Callout", m_player1Callout);
    scene.optional("m_player2Callout", m_player2Callout);
    scene.optional("m_player1CalloutInfo", m_player1CalloutInfo);
    scene.optional("m_player2CalloutInfo", m_player2CalloutInfo);
}

// The exchange returns the old flag, so the callouts are hidden on the first call alone; a later
// Show leaves them as they were last set.
void GameOverCalloutAvatarViewModel::Initialize() {
    if (!std::exchange(m_didInitialized, true))
        HideAllCallouts();
}

void GameOverCalloutAvatarViewModel::Show() {
    // Runs before the object is activated, so that the callouts have been told to hide by the time
    // it first appears.
    Initialize();
    setActive(true);
}

void GameOverCalloutAvatarViewModel::HideAllCallouts() const {
    ShowPlayer1Callout(false);
    ShowPlayer2Callout(false);
}

void GameOverCalloutAvatarViewModel::ShowPlayer1Callout(bool show) const {
    setActiveIfPresent(m_player1Callout, show);
}

void GameOverCalloutAvatarViewModel::ShowPlayer2Callout(bool show) const {
    setActiveIfPresent(m_player2Callout, show);
}

void GameOverCalloutAvatarViewModel::UpdatePlayer1Text(std::string_view text) const {
    writeIfPresent(m_player1CalloutInfo, text);
}

void GameOverCalloutAvatarViewModel::UpdatePlayer2Text(std::string_view text) const {
    writeIfPresent(m_player2CalloutInfo, text);
}

} // namespace quorvel
