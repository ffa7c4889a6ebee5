/*
 * Matches a division to brackets built from the shop offers and offers the pack found there.
 * AssesPromotionOffer picks the bracket and asks for the content of its case; the answer opens the
 * dialog, while a failure, a timeout or a newer peek ends the offer. Both paths finish in
 * PromotionOfferClosed, which raises PromotionOfferDone for whoever waits. Promotions that come
 * before the brackets are built wait in a queue kept in Preferences, and FlushPendingOffers takes
 * them out one at a time.
 */
#include "game/shop/offers/PromotionOfferModule.h"

#include "base/Instances.h"
#include "files/JsonText.h"
#include "game/home/sequence/HomeSequenceManager.h"
#include "game/leagues/LeagueDataManager.h"
#include "game/model/config/StartupFeatureConfiguration.h"
#include "game/model/content/LootBoxesCoverResource.h"
#include "game/model/tools/QuorvelLogger.h"
#include "game/shell/ApplicationStateManager.h"
#include "game/shop/offers/OneTimeOfferModule.h"
#include "game/tutorial/FTUERequirement.h"
#include "game/ui/dialogs/DialogManager.h"
#include "platform/Preferences.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace quorvel {
namespace {

constexpr std::string_view versionKey = "playerPrefVersionPromotionOffer";

// The tests run upward and each relies on the ones before it: 5000 gives 700, 5001 to 5003 give
// 500, 5004 to 5006 give 300 and 5007 to 5009 give 200. BuildBrackets passes on only ids from 5000
// to 5009.
int redTagOf(std::int64_t shopOfferId) {
    if (shopOfferId == 5000)
        return 700;
    if (shopOfferId <= 5003)
        return 500;
    if (shopOfferId <= 5006)
        return 300;
    return 200;
}

nlohmann::ordered_json toJson(const std::vector<PromotionMovementData>& queue) {
    auto list = nlohmann::ordered_json::array();
    for (const auto& entry : queue) {
        nlohmann::ordered_json item;
        item["PlayerDivisionId"] = entry.PlayerDivisionId;
        item["OldPlayerDivisionId"] = entry.OldPlayerDivisionId;
        item["Iteration"] = entry.Iteration;
        item["DidShow"] = entry.DidShow;
        item["RoomIdMax"] = entry.RoomIdMax;
        item["MaxWager"] = entry.MaxWager;
        item["Key"] = entry.Key;
        item["PromotionCache"] = entry.PromotionCache;
        list.push_back(std::move(item));
    }
    return list;
}

// Tolerates damaged data: text that is not a JSON array gives an empty queue, entries that are not
// objects are skipped, and a missing or non-numeric number becomes 0. Empty text brings no
// warning, since nothing may have been stored yet.
std::vector<PromotionMovementData> fromJson(std::string_view text) {
    std::vector<PromotionMovementData> queue;
    const auto json = tindral::files::parseJsonOrDiscarded<nlohmann::json>(text);
    if (!json.is_array()) {
        if (!text.empty() && json.is_discarded())
            QuorvelLogger::LogWarning("P_OFFER: the stored queue cannot be read; it starts empty.");
        return queue;
    }
    for (const auto& item : json) {
        if (!item.is_object())
            continue;
        PromotionMovementData entry;
        const auto number = [&](const char* key) -> std::int64_t {
            const auto found = item.find(key);
            return found != item.end() && found->is_number() ? found->get<std::int64_t>() : 0;
        };
        entry.PlayerDivisionId = static_cast<int>(number("PlayerDivisionId"));
        entry.OldPlayerDivisionId = static_cast<int>(number("OldPlayerDivisionId"));
        entry.Iteration = static_cast<int>(number("Iteration"));
        entry.DidShow = static_cast<int>(number("DidShow"));
        entry.RoomIdMax = number("RoomIdMax");
        entry.MaxWager = number("MaxWager");
        if (const auto key = item.find("Key"); key != item.end() && key->is_string())
            entry.Key = key->get<std::string>();
        if (const auto cache = item.find("PromotionCache"); cache != item.end() && cache->is_array()) {
            for (const auto& value : *cache) {
                if (value.is_number())
                    entry.PromotionCache.push_back(value.get<int>());
            }
        }
        queue.push_back(std::move(entry));
    }
    return queue;
}

} // namespace

PromotionOfferModule& PromotionOfferModule::Instance() {
    return instanceOf<PromotionOfferModule>();
}

PromotionOfferModule::PromotionOfferModule() = default;

// Does its work only when the stored version is absent or differs. The stored wager limits go back
// to 0, but GlobalWagerMinMax keeps the old ones until loadQueue runs again, as it does next in
// Initialize.
void PromotionOfferModule::setUpVersion() {
    if (Preferences::hasKey(versionKey) && Preferences::getString(versionKey) == VERSION_VALUE)
        return;
    // Promotions queued by an earlier run are kept through a new version.
    loadQueue();
    Preferences::setString(versionKey, VERSION_VALUE);
    Preferences::setString(HistoryKey, toJson(m_promotionOfferHistory).dump());
    Preferences::setInt("globalMaxWager", 0);
    Preferences::setInt("globalMinWager", 0);
    Preferences::save();
}

void PromotionOfferModule::loadQueue() {
    GlobalWagerMinMax = {static_cast<float>(Preferences::getInt("globalMinWager")),
                         static_cast<float>(Preferences::getInt("globalMaxWager"))};
    // The queue is read only once, because the copy in memory is then the newer one.
    // SetPromotionQue adds an entry and calls SaveHistory, which comes back here; a second read
    // would drop that entry before it was written. The wager limits above are read anew each time.
    if (std::exchange(m_queueLoaded, true))
        return;
    m_promotionOfferHistory = fromJson(Preferences::getString(HistoryKey));
}

void PromotionOfferModule::Initialize() {
    if (std::exchange(m_initialized, true))
        return;
    setUpVersion();
    loadQueue();
    if (!std::exchange(m_didListenToLeagueDataManager, true))
        LeagueDataManager::Instance().Promoted.add(this, &PromotionOfferModule::OnPromoted);
    BuildBrackets();
}

void PromotionOfferModule::peekShopOfferOK(const ShopOffer& offer) {
    ShopBrackets bracket;
    bracket.StoreId = offer.m_cPlayStoreID;
    bracket.MinMax = {static_cast<float>(offer.m_nMinDivisionRequirement),
                      static_cast<float>(offer.m_nMaxDivisionRequirement)};
    bracket.LootcaseId = offer.m_nCueCaseID;
    bracket.GoldAmount = offer.m_nGoldAmount;
    bracket.GemAmount = offer.m_nGemAmount;
    bracket.ShopOfferId = offer.m_nShopOfferID;
    bracket.CurrencyId = offer.m_nCurrencyID;
    bracket.Cost = static_cast<float>(offer.m_nCost);
    if (const auto* cover = LootBoxesCoverResource::Database::GetCoverById(offer.m_nCover))
        bracket.CueCategory = static_cast<int>(cover->CueCategory);
    bracket.RedTagValue = static_cast<float>(redTagOf(offer.m_nShopOfferID));
    bracket.RedTagValueString = std::to_string(redTagOf(offer.m_nShopOfferID));
    serverOfferBrackets.push_back(std::move(bracket));
}

void PromotionOfferModule::BuildBrackets() {
    // peekShopOfferOK appends, so without clearing, a second build would list its offers twice.
    serverOfferBrackets.clear();
    shopListing.clear();
    std::string payload;
    for (const ShopOffer& offer : PromotionOfferData) {
        if (offer.m_nShopOfferID < 5000 || offer.m_nShopOfferID > 5009)
            continue;
        peekShopOfferOK(offer);
        payload += fmt::format("Promotion offer peek OK: ShopOfferId:{}, Min:{}, ", offer.m_nShopOfferID,
                               offer.m_nMinDivisionRequirement);
        payload += fmt::format("Max:{}, Gold:{}, Gem:{}, CurrencyId:{}, ", offer.m_nMaxDivisionRequirement,
                               offer.m_nGoldAmount, offer.m_nGemAmount, offer.m_nCurrencyID);
        payload += fmt::format("Cost:{}, PlaystoreId:{}, AppstoreId:{}, Cost:{}\n", offer.m_nCost, offer.m_cPlayStoreID,
                               offer.m_cAppStoreID, offer.m_nCost);
    }
    QuorvelLogger::Log("Promotion_OFFER: PAYLOAD:\n{}", payload);

    shopListing = bracketRows(serverOfferBrackets);

    std::string specs;
    for (const auto& chunk : shopListing) {
        specs += "BRACKET SPECS Promo Offers: -----------\n";
        for (const auto& bracket : chunk)
            specs += fmt::format("ShopOfferId: {}, CurrencyId:{}, MinMax:({}, {}), CrossedOutPrice: {}, "
                                 "RedTagValue:{}, Gold:{}, Gem:{}, LootcaseId:{}\n",
                                 bracket.ShopOfferId, bracket.CurrencyId, bracket.MinMax.x, bracket.MinMax.y,
                                 bracket.CrossedOutPrice, bracket.RedTagValue, bracket.GoldAmount, bracket.GemAmount,
                                 bracket.LootcaseId);
    }
    QuorvelLogger::Log(specs);

    // Must be set before the flush: a queued promotion is assessed with comingFromCache true, so
    // if this were still false it would be dropped, not queued again.
    m_initializationCycleComplete = true;
    FlushPendingOffers();
    DonePromotionOfferPeek();
}

// A range leaves out its lower bound and includes its upper one: with ranges 0 to 5 and 5 to 10,
// division 5 matches only the first and division 6 only the second. The pointer leads into
// shopListing and is valid until BuildBrackets runs again; null means that no range holds the
// division.
const std::vector<ShopBrackets>* PromotionOfferModule::GetBracketList(int id) const {
    const auto division = static_cast<float>(id);
    for (const auto& chunk : shopListing) {
        for (const auto& bracket : chunk) {
            if (bracket.MinMax.x < division && division <= bracket.MinMax.y)
                return &chunk;
        }
    }
    return nullptr;
}

// A division below 1, such as the -1 passed by OnPromoted, means the player's current one.
// comingFromCache marks a promotion that has already been queued, so that it is not queued a
// second time while the brackets are missing.
void PromotionOfferModule::AssesPromotionOffer(bool /*asTest*/, int p_divisionId, bool comingFromCache) {
    const int division = p_divisionId < 1 ? OneTimeOfferModule::CurrentDivision() : p_divisionId;
    if (division <= 2 && features().m_FTUEWW3_isOn)
        return PromotionOfferClosed();
    if (!m_initializationCycleComplete) {
        QuorvelLogger::Log("P_OFFER: return 1: uninitialized");
        if (!comingFromCache)
            SetPromotionQue(division);
        return PromotionOfferClosed();
    }
    const auto* chunk = GetBracketList(division);
    if (!chunk) {
        QuorvelLogger::Log("P_OFFER: return 2: list is null");
        return PromotionOfferClosed();
    }
    if (chunk->empty()) {
        QuorvelLogger::Log("P_OFFER: return 3: no list");
        return PromotionOfferClosed();
    }
    const ShopBrackets& bracket = chunk->front();
    QuorvelLogger::Log("Promotion Offer: Bracket: LootcaseId:{}", bracket.LootcaseId);
    // A peek that another one replaces, that fails or that never answers ends the offer, so the sequence goes on.
    if (m_waiting)
        abandonPeek("P_OFFER: an earlier offer's case peek was replaced");
    // Filled before the peek is sent, since peekCueCaseContentOK ignores an answer while this is
    // empty.
    m_waiting = bracket;
    const int attempt = ++m_attempt;
    CueCaseManager::getCueCaseManager().addListener(this);
    CueCaseManager::getCueCaseManager().peekCueCaseContent(bracket.LootcaseId);
    // The answer may have come during the call, and its flush may have begun another peek with a
    // timer of its own; the attempt number tells the two apart.
    if (m_waiting && m_attempt == attempt)
        giveUpAfterTimeout(attempt);
}

// The number keeps an old timer from ending a newer wait. If attempt 4 is answered, m_attempt
// becomes 5 and the next peek takes 6, so the timer of attempt 4 wakes, finds 6 and does nothing.
Task PromotionOfferModule::giveUpAfterTimeout(int attempt) {
    co_await delay(peekTimeoutMs);
    if (m_waiting && m_attempt == attempt)
        abandonPeek("P_OFFER: the case peek did not answer");
}

void PromotionOfferModule::abandonPeek(std::string_view why) {
    QuorvelLogger::Log(why);
    // Cleared before PromotionOfferClosed, whose listeners may start a new assessment; that one
    // would otherwise find the old wait and abandon it again.
    m_waiting.reset();
    ++m_attempt;
    PromotionOfferClosed();
}

void PromotionOfferModule::peekCueCaseContentOK(const CueCase& content) {
    if (!m_waiting || content.m_nCueCaseID != m_waiting->LootcaseId)
        return;
    // Taken out as a copy, because FlushPendingOffers below may fill m_waiting with the next
    // promotion's bracket while this one is still needed for the last call.
    const ShopBrackets bracket = *std::exchange(m_waiting, std::nullopt);
    ++m_attempt;
    QuorvelLogger::Log("Promotion Offer: Result: lootcaseCoverId:{}, Rarity:{}", content.m_nCover, content.m_nRarity);
    if (const auto dialogs = DialogManager::GetInstance()) {
        dialogs->OpenPromotionOfferDialog(
            bracket.ShopOfferId, bracket.StoreId, bracket.GoldAmount, bracket.GemAmount, 0, bracket.LootcaseId,
            static_cast<int>(bracket.RedTagValue), content.m_nCover, static_cast<int>(content.category()),
            guarded(this, [this] { PromotionOfferClosed(); }), std::make_shared<ShopBrackets>(bracket));
    } else {
        PromotionOfferClosed();
    }
    SaveHistory();
    FlushPendingOffers();
    FTUERequirement::GetInstance().SeeFirstTimePromotionOffer(static_cast<int>(bracket.MinMax.x),
                                                              static_cast<int>(bracket.MinMax.y));
}

void PromotionOfferModule::peekCueCaseContentFailed(std::int64_t cueCaseID) {
    // Failures of other cases' peeks are ignored, so they cannot end this wait.
    if (m_waiting && cueCaseID == m_waiting->LootcaseId)
        abandonPeek("P_OFFER: the case peek failed");
}

void PromotionOfferModule::SetPromotionQue(int divisionId) {
    // The stored queue is read before it is written, so promotions kept by an earlier run stay.
    loadQueue();
    PromotionMovementData entry;
    entry.PlayerDivisionId = divisionId;
    m_promotionOfferHistory.push_back(std::move(entry));
    SaveHistory();
}

// Takes one promotion per call. With divisions 3 and 4 queued, BuildBrackets starts 3, and the
// answer to its case peek starts 4. The entry is removed and the queue saved before the
// assessment, because an answer during that call comes back here and would otherwise take the same
// entry again.
void PromotionOfferModule::FlushPendingOffers() {
    if (m_promotionOfferHistory.empty())
        return;
    const PromotionMovementData first = m_promotionOfferHistory.front();
    m_promotionOfferHistory.erase(m_promotionOfferHistory.begin());
    SaveHistory();
    AssesPromotionOffer(false, first.PlayerDivisionId, true);
}

void PromotionOfferModule::SaveHistory() {
    loadQueue();
    Preferences::setString(HistoryKey, toJson(m_promotionOfferHistory).dump());
}

// Before the brackets exist, the promotion is stored here and then assessed as already queued, so
// it is kept once; that assessment ends without a dialog but still raises PromotionOfferDone. The
// entry waits for the flush in BuildBrackets.
void PromotionOfferModule::PromotionException(int divisionId) {
    if (!m_initializationCycleComplete) {
        setUpVersion();
        loadQueue();
        PromotionMovementData entry;
        entry.PlayerDivisionId = divisionId;
        m_promotionOfferHistory.push_back(std::move(entry));
        SaveHistory();
        AssesPromotionOffer(false, divisionId, true);
        return;
    }
    AssesPromotionOffer(false, divisionId, false);
}

// In game mode nothing happens here; PostMatchOffers::ShowPromotionOffer makes the same assessment
// as a step of the sequence.
void PromotionOfferModule::OnPromoted(int /*divisionId*/) {
    if (!HomeSequenceManager::GetInstance().GetIsInGameMode())
        AssesPromotionOffer(false, -1, false);
}

void PromotionOfferModule::PromotionOfferClosed() {
    // The state is reset before the event, so a state set by a listener is not overwritten.
    ApplicationStateManager::Instance().SetApplicationState(ApplicationStateManager::ApplicationState::None);
    PromotionOfferDone();
}

// Each call tries the next division up.
void PromotionOfferModule::TestPromotionOffer2() {
    ++iterator;
    AssesPromotionOffer(false, iterator, false);
}

} // namespace quorvel
