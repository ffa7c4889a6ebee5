/*
 * Shows a player's record in the panel and drives that player's turn clock. The setters change the
 * labels and, when there is a record, write the same value into it; since the record is shared,
 * its other holders see the change. Each frame `onUpdate` steps the countdown first and then draws
 * the ring and the seconds from its new state. Disabling the panel ends the countdown.
 */
#include "game/hud/players/PlayerView.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/model/records/vOPlayerData.h"
#include "game/model/tools/QuorvelLogger.h"
#include "game/model/tools/QuorvelTools.h"
#include "game/ui/avatars/DynamicAvatarView.h"

namespace quorvel {
namespace {
constexpr float lowTimeSeconds = 10;
constexpr float waitingOpacity = 0.3F;
} // namespace

REGISTER_COMPONENT(PlayerView);

void PlayerView::bind(Binder& scene) {
    scene.field("m_playerNameText", m_playerNameText);
    scene.field("m_playerLevelText", m_playerLevelText);
    scene.field("m_playerLevelSuperscript", m_playerLevelSuperscript);
    scene.field("m_playerTimerProgress", m_playerTimerProgress);
    scene.field("dynamicPlayerAvatar", dynamicPlayerAvatar);
    scene.field("m_playerTimer", m_playerTimer);
    scene.field("m_secondsText", m_secondsText);
    scene.field("m_ui_player_holder_bg_player", m_ui_player_holder_bg_player);
    scene.field("m_ui_canvasGroup", m_ui_canvasGroup);
}

void PlayerView::SetPlayerData(std::shared_ptr<vOPlayerData> data) {
    // The record is replaced before the check, so after a null the old labels stay but the setters
    // no longer have a record to write to.
    m_playerData = std::move(data);
    if (!m_playerData) {
        QuorvelLogger::LogError("You are not allowed to pass a null value for PlayerData!");
        return;
    }
    m_playerNameText->setPlainText(m_playerData->PlayerName);
    SetPlayerLevel(m_playerData->Level);
    SetPlayerImage(*m_playerData);
}

void PlayerView::SetPlayerName(std::string_view name) const {
    m_playerNameText->setPlainText(name);
    if (m_playerData)
        m_playerData->PlayerName = name;
}

void PlayerView::SetPlayerLevel(int level) const {
    m_playerLevelText->setText(std::to_string(level));
    m_playerLevelSuperscript->setText(QuorvelTools::GetSuperscript(level));
    if (m_playerData)
        m_playerData->Level = level;
}

void PlayerView::SetUserId(std::string userId) const {
    if (m_playerData)
        m_playerData->UserId = std::move(userId);
}

void PlayerView::SetPlatformId(int platformId) const {
    if (m_playerData)
        m_playerData->PlatformId = platformId;
}

void PlayerView::SetPlayerImage(const vOPlayerData& data) const {
    dynamicPlayerAvatar->SetAvatarImageById(data.AvatarId);
    dynamicPlayerAvatar->SetAvatarFrameImage(data.DivisionIdOld);
}

void PlayerView::showTurn(bool isOwnTurn) const {
    m_playerTimerProgress->setFillAmount(0);
    // Hides the seconds at a change of turn; `onUpdate` brings them back if the running countdown
    // is low.
    m_playerTimer->setActive(false);
    m_ui_player_holder_bg_player->setActive(isOwnTurn);
    m_ui_canvasGroup->setOpacity(isOwnTurn ? 1 : waitingOpacity);
}

void PlayerView::ShowTimerDisplay() const {
    m_playerTimerProgress->setFillAmount(m_countDown.PercentageElapsed());
}

void PlayerView::onUpdate() {
    if (m_countDown.isCountingDown()) {
        m_countDown.Update();
        // The ring shows what is left: 6 s into a 30 s turn the share is 0.2 and the fill 0.8.
        m_playerTimerProgress->setFillAmount(1 - m_countDown.PercentageElapsed());
    }

    const float remaining = m_countDown.GetRemainingTime();
    // Asked again after `Update`, which may just have ended the countdown; the seconds then
    // disappear in the same frame.
    const bool isLow = m_countDown.isCountingDown() && remaining <= lowTimeSeconds;
    m_playerTimer->setActive(isLow);
    // Rounds up, so 9.2 s left reads 10 and the label does not show 0 while time remains.
    if (isLow)
        m_secondsText->setText(std::to_string(static_cast<int>(std::ceil(remaining))));
}

void PlayerView::onDisable() {
    // With nobody to step it, a countdown in its last seconds would tick on over the home screen.
    m_countDown.Stop();
}

} // namespace quorvel
