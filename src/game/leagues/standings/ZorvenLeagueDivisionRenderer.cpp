/*
 * Fills one division's block of the standings: header picture, name, prize, message, badge,
 * promotion case and, unless the block is a floating copy, its rows. SetDivisionData drives it
 * all: the prize is written before the message that depends on it, then the rows' part is made,
 * its lines are switched and the rows are placed around them. Order on the page is sibling order,
 * so each row, line and spacer is positioned by the current index of another. ClearList drops the
 * rows and the references to them, and runs on disable as well as before each refill.
 */
#include "game/leagues/standings/ZorvenLeagueDivisionRenderer.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/cases/widgets/LootCuecaseComponent.h"
#include "game/leagues/standings/ZorvenLeagueInnerRenderer.h"
#include "game/model/config/MessagesConfig.h"
#include "game/model/content/BadgeResource.h"
#include "game/model/leagues/ZLDivision.h"
#include "game/model/player/UserProfileManager.h"
#include "game/model/records/vODivisionData.h"
#include "game/model/tools/QuorvelLogger.h"
#include "game/model/tools/QuorvelTools.h"

#include <fmt/format.h>

namespace quorvel {

REGISTER_COMPONENT(ZorvenLeagueDivisionRows);
REGISTER_COMPONENT(ZorvenLeagueDivisionRenderer);

namespace {

constexpr int topList = 0;
constexpr int topDivision = idOf(ZLDivision::GrandmasterIII);
// From this division up placeZones shows the promotion and demotion lines; the ranked divisions
// below it show a gold requirement instead.
constexpr int firstBracketed = idOf(ZLDivision::MasterI);
constexpr const char* gemSprite = " <sprite name=\"smallDiamondLight\">";
constexpr const char* coinSprite = " <sprite name=\"smallCoin\">";

/// Directly before or after `anchor`, wherever the object was among its siblings.
void moveNextTo(SceneObject& object, const SceneObject& anchor, bool after) {
    // Going last first takes the object out from before the anchor, so the anchor's index is read
    // after it has shifted. With the object at 2 and the anchor at 5, the anchor drops to 4: index
    // 4 then lands directly before it and 5 directly after.
    object.setAsLastSibling();
    object.setSiblingIndex(anchor.siblingIndex() + (after ? 1 : 0));
}

} // namespace

// Places count from 1. The first five have a slot each and the rest share one per band: with the
// default prizes place 5 reads prizes[4], 1000, place 6 reads prizes[5], 600, and place 36 reads
// prizes[8], 0.
std::int64_t ZorvenLeagueDivisionRenderer::weeklyPrizeOf(int place, const WeeklyPrizes& prizes) {
    if (place >= 1 && place <= 5)
        return prizes.at(static_cast<std::size_t>(place - 1));
    if (place <= 10)
        return prizes[5];
    if (place <= 20)
        return prizes[6];
    if (place <= 35)
        return prizes[7];
    return prizes[8];
}

void ZorvenLeagueDivisionRows::bind(Binder& scene) {
    scene.field("m_promotionSpacer", m_promotionSpacer);
    scene.field("m_demotionSpacer", m_demotionSpacer);
    scene.field("m_innerSpacer", m_innerSpacer);
    scene.field("m_top_100_notice", m_top_100_notice);
    scene.optional("m_promoteat_amount", m_promoteat_amount);
    scene.field("m_innerRendererContainer", m_innerRendererContainer);
    scene.field("m_promotion", m_promotion);
    scene.field("m_demotion", m_demotion);
    scene.field("m_promoteat", m_promoteat);
}

void ZorvenLeagueDivisionRenderer::bind(Binder& scene) {
    scene.field("m_rowTemplate", m_rowTemplate);
    scene.field("m_rowLookTemplate", m_rowLookTemplate);
    scene.field("m_topRowLookTemplate", m_topRowLookTemplate);
    scene.field("m_rankedRowLookTemplate", m_rankedRowLookTemplate);
    scene.field("m_listTemplate", m_listTemplate);
    scene.field("m_headerGroup", m_headerGroup);
    scene.field("m_bannerHeader", m_bannerHeader);
    scene.field("m_targetScrollElement", m_targetScrollElement);
    scene.field("m_checkSign", m_checkSign);
    scene.field("m_weeklyPrizeTemplate", m_weeklyPrizeTemplate);
    // The parts bound as optional may be missing from a scene, so each use of them is behind a
    // test; the others are used without one.
    scene.optional("m_divisionNameInfo", m_divisionNameInfo);
    scene.optional("m_msgInfo", m_msgInfo);
    scene.optional("m_amountInfo", m_amountInfo);
    scene.optional("m_cuecaseTemplate", m_cuecaseTemplate);
    scene.optional("m_cuecaseHolder", m_cuecaseHolder);
    scene.optional("m_badge", m_badge);
    scene.field("m_divisionHeader", m_divisionHeader);
}

std::string ZorvenLeagueDivisionRenderer::number(std::int64_t value) const {
    // Prizes are 64-bit and are written whole, never through a narrower type.
    return m_expand ? QuorvelTools::AddCommaSeparatorWhole(value) : QuorvelTools::FormatNumberWithSuffix(value);
}

// Null data leaves the block as it was. The record is shared with the caller, not copied, and
// addRow writes into its rows, so the caller should hand over rows that may be renamed.
void ZorvenLeagueDivisionRenderer::SetDivisionData(std::shared_ptr<vODivisionData> data) {
    if (!data)
        return;
    m_divisionData = std::move(data);
    m_expand = true;
    m_ThisDivision = m_divisionData->DivisionId;
    if (m_divisionNameInfo)
        m_divisionNameInfo->setPlainText(QuorvelTools::GetTranslatedDivisionNameById(m_ThisDivision));
    // Divisions 1 to 11 have a picture of their own; the top list has none.
    const bool pictured = m_ThisDivision >= 1 && m_ThisDivision <= 11;
    if (pictured)
        m_divisionHeader->setSprite(fmt::format("division_header_{}", m_ThisDivision));
    m_divisionHeader->object()->setActive(pictured);
    // showMessage reads the amount text to decide whether its caption has something to stand over,
    // so the prize has to be written first.
    showPrize();
    showMessage();
    // m_isFloater must be set before this call. A floating copy makes no rows, so its
    // GetUserPlayerElement and GetLastPlayerElement give null and the dialog takes those from the
    // full block.
    if (!m_isFloater) {
        const bool ranked = m_ThisDivision > topList;
        m_bannerHeader->setActive(ranked);
        // Only the top list and a division with rows show the rows' part.
        if (makeList()) {
            // For the top list this is what hides both lines, as placeZones leaves that list
            // alone. The lines' active state must be settled before buildRows, which tests it for
            // backgrounds and spacers.
            m_promotion->setActive(ranked);
            m_demotion->setActive(ranked);
            placeZones();
            buildRows();
        }
    }
    SetBadgeImage(m_ThisDivision);
}

// Picks one prize, in the order weekly gems, promotion gems, gold, case. A case writes no text, so
// the amount stays empty and showMessage has to ask showsCase instead.
void ZorvenLeagueDivisionRenderer::showPrize() {
    if (!m_amountInfo)
        return;
    m_amountInfo->setText("");
    // Where the record carries the next division's data, the amounts come from there, otherwise
    // from the division itself.
    const vODivisionData& prize = m_divisionData->NextDataBracket ? *m_divisionData->NextDataBracket : *m_divisionData;
    if (prize.WeeklyGemPrize != 0) {
        m_amountInfo->setText(number(prize.WeeklyGemPrize) + gemSprite);
    } else if (prize.PromotionGemPrize != 0 && m_ThisDivision >= topDivision) {
        // showMessage returns early when there are no rows, so the caption of an empty top
        // division is hidden here.
        if (m_msgInfo)
            m_msgInfo->object()->setActive(false);
        m_amountInfo->setText(number(weeklyPrizes[0]) + gemSprite);
    } else if (prize.PromotionGemPrize != 0) {
        m_amountInfo->setText(number(prize.PromotionGemPrize) + gemSprite);
    } else if (prize.PromotionGoldPrize != 0) {
        m_amountInfo->setText(number(prize.PromotionGoldPrize) + coinSprite);
    } else if (prize.PromotionLootCaseId != -1) {
        m_hasLootcasePromotion = m_divisionData->PromotionLootCaseId != -1;
        QuorvelLogger::Log("DivisionRenderer:: 2");
    }
}

void ZorvenLeagueDivisionRenderer::showMessage() {
    if (!m_msgInfo)
        return;
    m_msgInfo->setText("");
    const auto& rows = m_divisionData->vOLeaderboardDataList;
    // Without rows the caption is left empty and the active states stay as they are.
    if (rows.empty())
        return;
    const bool top = m_ThisDivision >= topDivision;
    if (!top)
        m_msgInfo->setText(MessagesConfig::MSG_PROMOTION_PRIZE());
    // "Promotion prize:" over nothing, where the prize is a case that this block does not show, would read as a fault.
    const bool prizeShown = (m_amountInfo && !m_amountInfo->text().empty()) || showsCase();
    m_msgInfo->object()->setActive(!top && prizeShown);
    if (m_amountInfo)
        m_amountInfo->object()->setActive(!top);
    // Made once and then only switched on and off, so a block given another division's data later
    // hides it again.
    if (top && !m_weekly_prize) {
        m_weekly_prize = m_weeklyPrizeTemplate.instantiate(m_headerGroup);
        // Under the case and the seal.
        m_weekly_prize->setSiblingIndex((m_cuecaseHolder ? m_cuecaseHolder : m_checkSign)->siblingIndex());
    }
    if (m_weekly_prize)
        m_weekly_prize->setActive(top);
}

// True also when the part was made by an earlier call, whatever the new data holds. The top list
// gets the part even without rows, because its notice lives there.
bool ZorvenLeagueDivisionRenderer::makeList() {
    if (m_listDropDown)
        return true;
    if (m_ThisDivision != topList && m_divisionData->vOLeaderboardDataList.empty())
        return false;
    const auto list = m_listTemplate.instantiate<ZorvenLeagueDivisionRows>(object());
    // The block keeps its own references to the parts of the list. They are null until this point,
    // so the methods that use the lines and spacers may run only after makeList has returned true.
    m_listDropDown = list->object();
    m_promotionSpacer = list->m_promotionSpacer;
    m_demotionSpacer = list->m_demotionSpacer;
    m_innerSpacer = list->m_innerSpacer;
    m_top_100_notice = list->m_top_100_notice;
    m_promoteat_amount = list->m_promoteat_amount;
    m_innerRendererContainer = list->m_innerRendererContainer;
    m_promotion = list->m_promotion;
    m_demotion = list->m_demotion;
    m_promoteat = list->m_promoteat;
    return true;
}

void ZorvenLeagueDivisionRenderer::placeZones() {
    if (m_ThisDivision == topList)
        return;
    if (m_ThisDivision >= firstBracketed) {
        m_promotion->setActive(true);
        // The lowest division with lines has a promotion line only; those above it have both.
        m_demotion->setActive(m_ThisDivision > firstBracketed);
        m_promoteat->setActive(false);
        return;
    }
    m_promotion->setActive(false);
    m_demotion->setActive(false);
    m_promoteat->setActive(true);
    // A division's own PromoteAtGold is the requirement of the division above it.
    if (m_promoteat_amount)
        m_promoteat_amount->setText(MessagesConfig::MSG_PROMOTE_AT() + " " +
                                    QuorvelTools::FormatNumberWithSuffix(m_divisionData->PromoteAtGold) + coinSprite);
}

void ZorvenLeagueDivisionRenderer::buildRows() {
    // Hidden while the rows are added and moved, and shown again once they are in place.
    m_listDropDown->setActive(false);
    const auto& rows = m_divisionData->vOLeaderboardDataList;
    if (rows.empty()) {
        m_top_100_notice->setActive(m_ThisDivision == topList);
        m_listDropDown->setActive(m_ThisDivision == topList);
        placeSpacers();
        return;
    }
    // Without this a second call would add the rows twice, and the first demoted row would be
    // placed after one of the old list.
    ClearList();
    const int count = static_cast<int>(rows.size());
    for (int i = 0; i < count; ++i)
        addRow(i, count);
    m_listDropDown->setActive(true);
    // Styles the row at a sibling position. A position outside the container, or one held by
    // something other than a row, is passed over.
    const auto background = [&](int sibling, auto setter) {
        const auto& children = m_innerRendererContainer->children();
        if (sibling >= 0 && sibling < std::ssize(children))
            if (const auto row = children[static_cast<std::size_t>(sibling)]->component<ZorvenLeagueInnerRenderer>())
                ((*row).*setter)();
    };
    // The rows that touch a line close off the group between the lines. This comes before
    // placeSpacers, which moves the spacers into these very positions.
    if (m_demotion->isActiveSelf())
        background(m_demotion->siblingIndex() - 1, &ZorvenLeagueInnerRenderer::SetBottomBackground);
    if (m_promotion->isActiveSelf())
        background(m_promotion->siblingIndex() + 1, &ZorvenLeagueInnerRenderer::SetTopBackground);
    placeSpacers();
}

// Must be called in list order, since each row is placed against the lines and rows as the earlier
// calls left them.
void ZorvenLeagueDivisionRenderer::addRow(int index, int count) {
    const vODivisionData& division = *m_divisionData;
    const bool grandmaster = m_ThisDivision == topDivision;
    const auto row = m_rowTemplate.instantiate<ZorvenLeagueInnerRenderer>(m_innerRendererContainer);
    row->SetLookTemplates(grandmaster ? m_topRowLookTemplate : m_rowLookTemplate, m_rankedRowLookTemplate);
    row->object()->setName(fmt::format("InnerRenderer:{}", renderer_list.size()));
    const int place = index + 1;
    // The place and the top list flag go in before SetInnerRendererData, which reads both.
    row->index = place;
    row->isGlobalRanking = m_ThisDivision == topList;
    if (grandmaster)
        row->SetAmountGemInfo(weeklyPrizeOf(place, weeklyPrizes));

    const auto data = division.vOLeaderboardDataList[static_cast<std::size_t>(index)];
    const bool own = data->PlayerId == UserProfileManager::getUserProfileManager().getUserProfileID();
    if (own) {
        // Renamed before the row gets its data, because IsOwnRow recognises the own row by this
        // name and the background setters rely on it.
        data->PlayerName = MessagesConfig::MSG_YOU();
        playerRectTransform = row->object();
    }
    row->SetInnerRendererData(data);
    if (own)
        row->SetPlayerBackground();
    else if (place == 1)
        row->SetTopBackground();
    else if (place == count)
        row->SetBottomBackground();
    else
        row->SetMidBackground();

    // With a gold requirement the rows are not moved around the lines. The first row is turned
    // from top to middle and the last is bottom, so a single row that is not the player's own ends
    // as bottom.
    if (division.PromoteAtGold != 0) {
        if (!own && place == 1)
            row->SetMidBackground();
        if (!own && place == count)
            row->SetBottomBackground();
    } else if (m_ThisDivision != topList) {
        // DemotionNumbers is the index of the first demoted row, not a count of them. With
        // PromotionNumbers 10 and DemotionNumbers 40, places 1 to 10 go above the promotion line,
        // 11 to 40 between the lines and 41 onwards below; a row without gold goes below whatever
        // its place.
        const bool demoted = data->GoldAmount <= 0 || index >= division.DemotionNumbers;
        if (!demoted && index < division.PromotionNumbers) {
            row->object()->setSiblingIndex(m_promotion->siblingIndex());
        } else if (!demoted) {
            row->object()->setSiblingIndex(m_demotion->siblingIndex());
        } else {
            // In list order, after the line and after each other.
            const Ref<SceneObject>& after = last_demoted ? last_demoted : m_demotion;
            // `after` may refer to last_demoted itself, so its index is read before last_demoted
            // moves on to this row.
            row->object()->setSiblingIndex(after->siblingIndex() + 1);
            last_demoted = row->object();
        }
    }
    // The dialog shows the first three as large avatars. Their rows stay in renderer_list, so
    // GetPlayerElement(4) is still the fourth place.
    if (m_ThisDivision == topList && place <= 3)
        row->object()->setActive(false);
    lastPlayerRect = row->object();
    renderer_list.push_back(row->object());
}

// Both spacers go on the inner side of their line, between it and the rows that neither rise nor
// fall. A hidden line leaves its spacer untouched.
void ZorvenLeagueDivisionRenderer::placeSpacers() {
    if (m_demotion->isActiveSelf()) {
        moveNextTo(*m_demotionSpacer, *m_demotion, false);
        m_demotionSpacer->setActive(true);
    }
    if (m_promotion->isActiveSelf()) {
        moveNextTo(*m_promotionSpacer, *m_promotion, true);
        m_promotionSpacer->setActive(true);
    }
    // Rows added by this build may stand behind it, so it is moved to the end each time.
    m_innerSpacer->setAsLastSibling();
    m_innerSpacer->setActive(true);
}

void ZorvenLeagueDivisionRenderer::ClearList() {
    for (const auto& row : renderer_list)
        if (row)
            row->destroy();
    // The references below point into the destroyed rows, so they go together with the list.
    renderer_list.clear();
    last_demoted = nullptr;
    lastPlayerRect = nullptr;
    playerRectTransform = nullptr;
}

// The list is kept in order of place, not of siblings, so a place maps straight to an entry; a
// place outside it gives null.
Ref<SceneObject> ZorvenLeagueDivisionRenderer::GetPlayerElement(int place) const {
    return place >= 1 && place <= std::ssize(renderer_list) ? renderer_list[static_cast<std::size_t>(place - 1)]
                                                            : nullptr;
}

// Call it after SetDivisionData, which can show the amount and message again. Passing false takes
// away the sign but does not bring back what was hidden.
void ZorvenLeagueDivisionRenderer::SetAsComplete(bool complete) {
    isComplete = complete;
    m_checkSign->setActive(complete);
    if (complete) {
        if (m_amountInfo)
            m_amountInfo->object()->setActive(false);
        if (m_msgInfo)
            m_msgInfo->object()->setActive(false);
        if (m_cuecaseComponent)
            m_cuecaseComponent->object()->setActive(false);
    }
}

bool ZorvenLeagueDivisionRenderer::hasCase() const {
    return m_cuecaseHolder && m_cuecaseTemplate;
}

bool ZorvenLeagueDivisionRenderer::showsCase() const {
    return hasCase() && m_divisionData && m_divisionData->PromotionLootCaseId > 0 && !isComplete;
}

// Needs the division's data and the completed flag to be set by now; without data, or for a
// completed division, no case is made.
void ZorvenLeagueDivisionRenderer::onStart() {
    if (!hasCase() || !m_divisionData || m_divisionData->PromotionLootCaseId == -1 || isComplete)
        return;
    // A case is some fifteen pictures, so only the divisions that promote to one make it.
    if (!m_cuecaseComponent) {
        m_cuecaseComponent = m_cuecaseTemplate.instantiate<LootCuecaseComponent>(m_cuecaseHolder);
        SceneObject& made = *m_cuecaseComponent->object();
        made.setName("PromotionCase");
        made.set("width", 130);
    }
    m_cuecaseComponent->object()->setActive(true);
    // The test above lets an id of 0 through, so the peek has a test of its own.
    if (m_divisionData->PromotionLootCaseId > 0)
        m_cuecaseComponent->InitializeAndPeek(m_divisionData->PromotionLootCaseId);
}

// Does nothing until onStart has made the case. The dialog calls it as the floating header comes
// into view.
void ZorvenLeagueDivisionRenderer::RefreshData() {
    if (m_cuecaseComponent && m_divisionData && m_divisionData->PromotionLootCaseId > 0)
        m_cuecaseComponent->StartPeek();
}

void ZorvenLeagueDivisionRenderer::SetBadgeImage(int id) {
    // An id without a badge keeps the picture that was there.
    if (m_badge)
        if (const BadgeResource* badge = BadgeResource::Database::GetBadgeFrameById(id))
            m_badge->setSprite(badge->BadgeImage);
}

bool ZorvenLeagueDivisionRenderer::EvaluatePromotionLootcase() {
    m_hasLootcasePromotion = m_divisionData && m_divisionData->PromotionLootCaseId != -1;
    return m_hasLootcasePromotion;
}

} // namespace quorvel
