/*
 * Works out the prices and statistics of one owned cue from its level and rarity, asking
 * CueUpgradeUtil and CueStatTool on each call, so new tables or ranges show at once. upgradeCue()
 * only subscribes and sends the request. Level and cards change when the server agrees, and either
 * answer ends the subscription.
 */
#include "game/model/cues/InventoryCue.h"

#include "base/Log.h"
#include "game/model/cues/CueStatTool.h"
#include "game/model/cues/CueUpgradeUtil.h"
#include "game/model/tools/Saturating.h"
#include "game/network/GameEnvironment.h"
#include "game/network/MessagePropegator2.h"

#include <fmt/core.h>

namespace quorvel {

namespace {

const CueStatTool& curves() {
    return CueStatTool::getCueStatTool();
}

} // namespace

InventoryCue::InventoryCue(Cue baseCue, int level, bool limitedEdition)
    : m_cCue(std::move(baseCue)), m_nLevel(level), m_bLimitedEdition(limitedEdition) {}

void InventoryCue::updateCueCards(int cueCards) {
    m_nCueCards = addSaturating(m_nCueCards, cueCards);
}

int InventoryCue::nextLevel() const {
    // The level is the server's and is not checked, and a plain + 1 would overflow at the largest
    // int.
    return addSaturating(m_nLevel, 1);
}

int InventoryCue::getUpgradeCueGoldPrice() const {
    // Passes the rarity unadjusted: outside 1 to 5, or with the cue at its top level, the price is
    // CueUpgradeUtil::unreachable.
    return CueUpgradeUtil::getCueUpgradeUtil().getGoldCostToUpgradeTo(nextLevel(), m_cCue.rarity);
}

int InventoryCue::getUpgradeCueCardPrice() const {
    return CueUpgradeUtil::getCueUpgradeUtil().getCardCostToUpgradeTo(nextLevel(), m_cCue.rarity);
}

float InventoryCue::powerAt(int level) const {
    return static_cast<float>(curves().getPower(level, static_cast<int>(getRarity()), m_cCue.basePower));
}

float InventoryCue::spinAt(int level) const {
    return curves().getSpin(level, static_cast<int>(getRarity()), m_cCue.baseSpin);
}

float InventoryCue::accuracyAt(int level) const {
    return curves().getAccuracy(level, static_cast<int>(getRarity()), m_cCue.baseAccuracy);
}

float InventoryCue::timeAt(int level) const {
    return curves().getTime(level, static_cast<int>(getRarity()), m_cCue.baseTime);
}

float InventoryCue::precisionAt(int level) const {
    return curves().getPrecision(level, static_cast<int>(getRarity()), m_cCue.basePrecision);
}

void InventoryCue::upgradeCue(std::int64_t sacrificeCueID) {
    // A second request before the answer must not subscribe twice, or one answer would take the cards twice.
    MessagePropegator2::CueLevelUpFailed.addUnique(this, &InventoryCue::cueLevelUpFailed);
    // Both subscriptions come before the request, so that its answer cannot arrive unheard.
    MessagePropegator2::CueLevelUpOK.addUnique(this, &InventoryCue::cueLevelUpOK);
    if (const auto lounge = GameEnvironment::getLoungeCommunicator())
        lounge->requestLevelUp(getCueID(), sacrificeCueID);
}

void InventoryCue::cueLevelUpOK(const CueLevelUpRecord& reply) {
    Log::info("cue level up ok");
    if (reply.cueID == getCueID()) {
        m_nLevel = reply.level;
        // The max keeps a negative cardsUsed from adding cards: 5 takes five away, -5 takes none.
        updateCueCards(-std::max(reply.cardsUsed, 0));
    }
    stopWaiting();
}

void InventoryCue::cueLevelUpFailed(std::int64_t cueID, std::uint8_t reason) {
    Log::info(fmt::format("failed reason: {}", reason));
    if (cueID != getCueID())
        Log::info(fmt::format("We shouldnt listen to other cues: {} - {}", getCueID(), cueID));
    stopWaiting();
}

void InventoryCue::stopWaiting() {
    // Either answer settles the request, so both subscriptions go. This runs inside a handler of
    // one of these events, so Event has to allow removal while it is being raised.
    MessagePropegator2::CueLevelUpFailed.removeAll(this);
    MessagePropegator2::CueLevelUpOK.removeAll(this);
}

} // namespace quorvel
