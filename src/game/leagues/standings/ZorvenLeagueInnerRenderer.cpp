#include "game/leagues/standings/ZorvenLeagueInnerRenderer.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"
#include "game/model/config/MessagesConfig.h"
#include "game/model/records/vOLeaderboardData.h"
#include "game/model/tools/QuorvelTools.h"
#include "game/ui/avatars/DynamicAvatarView.h"

namespace quorvel {

REGISTER_COMPONENT(ZorvenLeagueInnerRenderer);

namespace {

constexpr Color normalName = Color::fromRgb(0xCCCCFF);
constexpr Color highlightedName = Color::fromRgb(0x3E2C8F);

} // namespace

void ZorvenLeagueInnerRenderer::bind(Binder& scene) {
    scene.field("m_topBackground", m_topBackground);
    scene.field("m_bottomBackground", m_bottomBackground);
    scene.field("m_midBackground", m_midBackground);
    scene.field("m_playerBackground", m_playerBackground);
    scene.optional("m_playerZone", m_playerZone);
    scene.optional("m_promotionZone", m_promotionZone);
    scene.optional("m_demotionZone", m_demotionZone);
    scene.optional("m_1to100Group", m_1to100Group);
    scene.field("m_avatarView", m_avatarView);
    scene.field("m_playerNameInfo", m_playerNameInfo);
    scene.optional("m_playerLevelInfo", m_playerLevelInfo);
    scene.optional("m_playerGoldInfo", m_playerGoldInfo);
    scene.optional("m_playerGemInfo", m_playerGemInfo);
    scene.optional("m_playerCountInfo", m_playerCountInfo);
}

void ZorvenLeagueInnerRenderer::SetInnerRendererData(std::shared_ptr<vOLeaderboardData> data) {
    m_innerRendererData = std::move(data);
    if (!m_innerRendererData)
        return;
    const vOLeaderboardData& row = *m_innerRendererData;
    SetPlayerName(row.PlayerName);
    SetLevelInfo(row.PlayerLevel);
    SetAmountInfo(row.GoldAmount);
    m_avatarView->SetAvatarFrameImage(row.DivisionId);
    m_avatarView->SetAvatarImageById(row.AvatarId);
    SetCountInfo(index);
    EnablePlayerRanking(isGlobalRanking);
}

bool ZorvenLeagueInnerRenderer::IsOwnRow() const {
    return m_innerRendererData && m_innerRendererData->PlayerName == MessagesConfig::MSG_YOU();
}

void ZorvenLeagueInnerRenderer::SetPlayerTextColor(bool highlighted) {
    m_playerNameInfo->setColor(highlighted ? highlightedName : normalName);
}

void ZorvenLeagueInnerRenderer::SetAmountGemInfo(std::int64_t gems) {
    if (m_playerGemInfo)
        m_playerGemInfo->setText(QuorvelTools::FormatNumberWithSuffix(gems) + " <sprite name=\"smallDiamondLight\">");
}

void ZorvenLeagueInnerRenderer::showBackground(const Ref<SceneObject>& shown) {
    for (const auto& background : {m_topBackground, m_bottomBackground, m_midBackground, m_playerBackground})
        background->setActive(background == shown);
}

void ZorvenLeagueInnerRenderer::showZone(const Ref<SceneObject>& shown) {
    for (const auto& zone : {m_playerZone, m_promotionZone, m_demotionZone})
        setActiveIfPresent(zone, zone == shown);
}

void ZorvenLeagueInnerRenderer::SetPlayerBackground() {
    showBackground(m_playerBackground);
    SetPlayerTextColor(true);
}

void ZorvenLeagueInnerRenderer::SetTopBackground() {
    if (IsOwnRow())
        return;
    showBackground(m_topBackground);
    SetPlayerTextColor(false);
}

void ZorvenLeagueInnerRenderer::SetMidBackground() {
    if (IsOwnRow())
        return;
    showBackground(m_midBackground);
    SetPlayerTextColor(false);
}

void ZorvenLeagueInnerRenderer::SetBottomBackground() {
    if (IsOwnRow())
        return;
    showBackground(m_bottomBackground);
    SetPlayerTextColor(false);
}

void ZorvenLeagueInnerRenderer::SetPlayerName(std::string_view name) {
    m_playerNameInfo->setPlainText(name);
}

void ZorvenLeagueInnerRenderer::SetLevelInfo(int level) {
    if (m_playerLevelInfo)
        // The league's rows may come without a level; no level reads better than level 0.
        m_playerLevelInfo->setPlainText(level > 0 ? std::to_string(level) : std::string());
}

void ZorvenLeagueInnerRenderer::SetAmountInfo(std::int64_t gold) {
    if (m_playerGoldInfo)
        m_playerGoldInfo->setText(QuorvelTools::FormatNumberWithSuffix(gold) + " <sprite name=\"smallCoin\">");
}

void ZorvenLeagueInnerRenderer::SetCountInfo(int place) {
    if (m_playerCountInfo)
        m_playerCountInfo->setPlainText(std::to_string(place));
}

void ZorvenLeagueInnerRenderer::SetRankInfo(int rank) {
    SetCountInfo(rank);
}

void ZorvenLeagueInnerRenderer::EnablePlayerRanking(bool enabled) {
    setActiveIfPresent(m_1to100Group, enabled);
}

} // namespace quorvel
