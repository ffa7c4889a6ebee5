/*
 * Draws one leaderboard entry and keeps the entry for clicks. The setters touch separate parts of
 * the row, so the panel that owns it calls them one by one, and it can fill the same row again
 * with another entry. The row that stands for the player also follows avatar changes through the
 * application's local signal.
 */
#include "game/leagues/panel/LeaderboardRenderer.h"

#include "engine/scene/Binder.h"
#include "engine/ui/OpacityGroup.h"
#include "engine/ui/Text.h"
#include "game/model/ApplicationModel.h"
#include "game/model/records/vOPlayerData.h"
#include "game/model/tools/QuorvelTools.h"
#include "game/profile/AvatarManager.h"
#include "game/ui/avatars/DynamicAvatarView.h"
#include "game/ui/tweens/AnimateAnyValue.h"

#include <fmt/format.h>

namespace quorvel {

REGISTER_COMPONENT(LeaderboardRenderer);

// Parts bound as optional can be missing from a row's layout, so each use checks them; the canvas
// group and the avatar are used unchecked.
void LeaderboardRenderer::bind(Binder& scene) {
    scene.optional("m_playerLevelInfo", m_playerLevelInfo);
    scene.optional("m_otherPlayerLevelInfo", m_otherPlayerLevelInfo);
    scene.optional("m_playerNameInfo", m_playerNameInfo);
    scene.optional("m_playerGoldInfo", m_playerGoldInfo);
    scene.optional("m_greenBackground", m_greenBackground);
    scene.field("m_canvasGroup", m_canvasGroup);
    scene.field("m_avatarView", m_avatarView);
    scene.optional("m_indicator", m_indicator);
    scene.handler("OnClickRenderer", &LeaderboardRenderer::OnClickRenderer);
}

void LeaderboardRenderer::SetLeaderboardData(std::shared_ptr<vOLeaderboardData> data) {
    m_leaderboardData = std::move(data);
    // A null entry is stored, but the texts keep showing the previous one.
    if (!m_leaderboardData)
        return;
    SetPlayerName(m_leaderboardData->PlayerName);
    SetPlayerGold(m_leaderboardData->GoldAmount);
    // Once for the row's life, however often its entry changes; it ends with the row.
    if (!std::exchange(m_listening, true))
        applicationModel().BroadCastLocalAction.add(this, &LeaderboardRenderer::OnReceiveLocalSignal);
}

void LeaderboardRenderer::SetPlayerName(std::string_view playerName) {
    if (m_playerNameInfo)
        m_playerNameInfo->setPlainText(playerName);
}

void LeaderboardRenderer::SetPlayerGold(std::int64_t playerGold) {
    // setText and not setPlainText, because the string carries a sprite tag for the coin.
    if (m_playerGoldInfo)
        m_playerGoldInfo->setText(
            fmt::format("{} <sprite name=\"smallCoin\">", QuorvelTools::FormatNumberWithSuffix(playerGold)));
}

// Writes both rank texts, though SetRendererEnabled shows just one of them, so a change of style
// needs no new rank.
void LeaderboardRenderer::SetPlayerRank(int playerRank) {
    for (const Ref<Text>& text : {m_playerLevelInfo, m_otherPlayerLevelInfo}) {
        if (text)
            text->setPlainText(std::to_string(playerRank));
    }
}

void LeaderboardRenderer::SetRendererEnabled(bool enabled) {
    m_rendereEnabled = enabled;
    setActiveIfPresent(m_greenBackground, enabled);
    if (m_playerLevelInfo)
        m_playerLevelInfo->object()->setActive(enabled);
    if (m_otherPlayerLevelInfo)
        m_otherPlayerLevelInfo->object()->setActive(!enabled);
}

void LeaderboardRenderer::UpdatePlayerAvatar(const vOLeaderboardData& data) {
    m_avatarView->SetAvatarFrameImage(data.DivisionId);
    m_avatarView->SetAvatarImageById(data.AvatarId);
}

void LeaderboardRenderer::TurnOnIndicator() {
    setActiveIfPresent(m_indicator, true);
}

void LeaderboardRenderer::SetCanvasValue(float value) {
    m_canvasGroup->setAlpha(value);
}

// Without an AnimateAnyValue component nothing happens: the alpha does not jump to endAlpha
// either.
void LeaderboardRenderer::AnimateAlphaCanvas(float startAlpha, float endAlpha, float duration) {
    if (const auto animate = component<AnimateAnyValue>())
        animate->AnimateValue(startAlpha, endAlpha, duration, guarded(this, &LeaderboardRenderer::SetCanvasValue));
}

void LeaderboardRenderer::OnReceiveLocalSignal(const LocalSignal& signal) {
    // IsPlayer is tested when the signal comes and not when subscribing, because the panel sets it
    // from outside after the row is made.
    if (signal.EventType != LocalEvents::UpdatePlayerData || !IsPlayer)
        return;
    const int avatarId = AvatarManager::Instance().GetAvatarId();
    if (const auto& player = applicationModel().PlayerData) {
        // The frame follows DivisionIdOld, the division still on display, so that a new avatar
        // does not give away a division change before the panel has shown it.
        m_avatarView->SetAvatarFrameImage(player->DivisionIdOld);
        m_avatarView->SetAvatarImageById(avatarId);
    }
}

} // namespace quorvel
