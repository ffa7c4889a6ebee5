/*
 * Holds the values of one standings row and shows them on a look that is made later and
 * separately. Each setter stores its value and also writes it to the look if there is one;
 * MakeLook creates the look and showAll replays everything stored so far. Setters can therefore be
 * called before or after the look exists, but the templates and the ranking flag count only until
 * it is made.
 */
#include "game/leagues/standings/ZorvenLeagueInnerRenderer.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"
#include "game/model/config/MessagesConfig.h"
#include "game/model/records/vOLeaderboardData.h"
#include "game/model/tools/QuorvelTools.h"
#include "game/ui/avatars/DynamicAvatarView.h"

namespace quorvel {

REGISTER_COMPONENT(ZorvenLeagueRowLook);
REGISTER_COMPONENT(ZorvenLeagueInnerRenderer);

namespace {

constexpr Color normalName = Color::fromRgb(0xCCCCFF);
constexpr Color highlightedName = Color::fromRgb(0x3E2C8F);

} // namespace

void ZorvenLeagueRowLook::bind(Binder& scene) {
    scene.field("m_avatarView", m_avatarView);
    scene.field("m_playerNameInfo", m_playerNameInfo);
    scene.field("m_playerLevelInfo", m_playerLevelInfo);
    scene.field("m_playerGoldInfo", m_playerGoldInfo);
    // Not every look has a gem text, so its uses are tested apart from the look itself.
    scene.optional("m_playerGemInfo", m_playerGemInfo);
    scene.field("m_playerCountInfo", m_playerCountInfo);
}

// Must come before MakeLook, which does nothing without a plain look. The ranked one may be empty
// for a row outside the top list, as with the dialog's floating row.
void ZorvenLeagueInnerRenderer::SetLookTemplates(Template look, Template ranked) {
    m_lookTemplate = std::move(look);
    m_rankedLookTemplate = std::move(ranked);
}

// Reads index and isGlobalRanking at this moment, so both are set beforehand; changing them later
// has no effect until the next call. Null data keeps the texts, but the row no longer counts as
// the player's own.
void ZorvenLeagueInnerRenderer::SetInnerRendererData(std::shared_ptr<vOLeaderboardData> data) {
    m_innerRendererData = std::move(data);
    if (!m_innerRendererData)
        return;
    const vOLeaderboardData& row = *m_innerRendererData;
    SetPlayerName(row.PlayerName);
    SetLevelInfo(row.PlayerLevel);
    SetAmountInfo(row.GoldAmount);
    SetCountInfo(index);
    EnablePlayerRanking(isGlobalRanking);
    // The avatar has no stored copy among the fields; if there is no look yet, showAll takes it
    // from the record.
    if (m_look) {
        m_look->m_avatarView->SetAvatarFrameImage(row.DivisionId);
        m_look->m_avatarView->SetAvatarImageById(row.AvatarId);
    }
}

void ZorvenLeagueInnerRenderer::MakeLook() {
    if (m_look || !m_lookTemplate)
        return;
    // The top list's rows are tagged; the tag does not change once the row is placed.
    m_look = (m_ranking ? m_rankedLookTemplate : m_lookTemplate).instantiate<ZorvenLeagueRowLook>(object());
    // Until now the setters could only store their values, so a new look has to be filled in one
    // go.
    showAll();
}

void ZorvenLeagueInnerRenderer::showAll() {
    if (!m_look)
        return;
    ZorvenLeagueRowLook& look = *m_look;
    // Gold and gems carry a sprite tag and go through setText; the name, level and place go in as
    // plain text.
    look.m_playerNameInfo->setPlainText(m_name);
    look.m_playerLevelInfo->setPlainText(m_level);
    look.m_playerGoldInfo->setText(m_gold);
    if (look.m_playerGemInfo)
        look.m_playerGemInfo->setText(m_gems);
    look.m_playerCountInfo->setPlainText(m_place);
    look.m_playerNameInfo->setColor(m_highlightedName ? highlightedName : normalName);
    // The look receives the enum's number, Top 0 to Player 3, and the zone likewise from None 0 to
    // Demotion 3, so reordering either enum changes what it is told.
    look.object()->set("back", static_cast<int>(m_back));
    look.object()->set("zone", static_cast<int>(m_zone));
    if (m_innerRendererData) {
        look.m_avatarView->SetAvatarFrameImage(m_innerRendererData->DivisionId);
        look.m_avatarView->SetAvatarImageById(m_innerRendererData->AvatarId);
    }
}

// Compares the name, not the player's id, so it holds only once the record has been renamed, which
// addRow does before handing it over.
bool ZorvenLeagueInnerRenderer::IsOwnRow() const {
    return m_innerRendererData && m_innerRendererData->PlayerName == MessagesConfig::MSG_YOU();
}

void ZorvenLeagueInnerRenderer::SetPlayerTextColor(bool highlighted) {
    m_highlightedName = highlighted;
    if (m_look)
        m_look->m_playerNameInfo->setColor(highlighted ? highlightedName : normalName);
}

void ZorvenLeagueInnerRenderer::SetAmountGemInfo(std::int64_t gems) {
    m_gems = QuorvelTools::FormatNumberWithSuffix(gems) + " <sprite name=\"smallDiamondLight\">";
    if (m_look && m_look->m_playerGemInfo)
        m_look->m_playerGemInfo->setText(m_gems);
}

void ZorvenLeagueInnerRenderer::showBackground(Back shown) {
    m_back = shown;
    if (m_look)
        m_look->object()->set("back", static_cast<int>(shown));
}

void ZorvenLeagueInnerRenderer::showZone(Zone shown) {
    m_zone = shown;
    if (m_look)
        m_look->object()->set("zone", static_cast<int>(shown));
}

void ZorvenLeagueInnerRenderer::SetPlayerBackground() {
    showBackground(Back::Player);
    SetPlayerTextColor(true);
}

// The block restyles rows beside its lines without asking whose they are; this test, shared by the
// middle and bottom setters, keeps the player's own row highlighted.
void ZorvenLeagueInnerRenderer::SetTopBackground() {
    if (IsOwnRow())
        return;
    showBackground(Back::Top);
    SetPlayerTextColor(false);
}

void ZorvenLeagueInnerRenderer::SetMidBackground() {
    if (IsOwnRow())
        return;
    showBackground(Back::Mid);
    SetPlayerTextColor(false);
}

void ZorvenLeagueInnerRenderer::SetBottomBackground() {
    if (IsOwnRow())
        return;
    showBackground(Back::Bottom);
    SetPlayerTextColor(false);
}

void ZorvenLeagueInnerRenderer::SetPlayerName(std::string_view name) {
    // Copies the characters, so the caller's string need not outlive the call.
    m_name = name;
    if (m_look)
        m_look->m_playerNameInfo->setPlainText(m_name);
}

void ZorvenLeagueInnerRenderer::SetLevelInfo(int level) {
    // The league's rows may come without a level; no level reads better than level 0.
    m_level = level > 0 ? std::to_string(level) : std::string();
    if (m_look)
        m_look->m_playerLevelInfo->setPlainText(m_level);
}

void ZorvenLeagueInnerRenderer::SetAmountInfo(std::int64_t gold) {
    m_gold = QuorvelTools::FormatNumberWithSuffix(gold) + " <sprite name=\"smallCoin\">";
    if (m_look)
        m_look->m_playerGoldInfo->setText(m_gold);
}

void ZorvenLeagueInnerRenderer::SetCountInfo(int place) {
    m_place = std::to_string(place);
    if (m_look)
        m_look->m_playerCountInfo->setPlainText(m_place);
}

void ZorvenLeagueInnerRenderer::EnablePlayerRanking(bool enabled) {
    m_ranking = enabled;
}

} // namespace quorvel
