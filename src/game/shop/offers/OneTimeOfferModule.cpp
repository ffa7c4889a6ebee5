/*
 * Decides whether the player gets the next one-time offer, opens it and keeps the progress in
 * preferences. Initialize loads that progress and then builds shopListing, the rows of brackets
 * that are looked up by division. Room wagers set the limits, and the balance after a match marks
 * ceiling and floor as done against them. assess weighs all this without changing it, so
 * PrepareAfterMatch and AssesOneTimeOffer share one set of rules. With no offer due the flow ends
 * at once in OneTimeOfferClosed; otherwise the dialog's close callback leads there.
 */
#include "game/shop/offers/OneTimeOfferModule.h"

#include "base/Instances.h"
#include "files/JsonText.h"
#include "game/leagues/LeagueDataManager.h"
#include "game/model/player/Wallet.h"
#include "game/model/records/vOLeaderboardData.h"
#include "game/model/rooms/Wager.h"
#include "game/model/tools/QuorvelLogger.h"
#include "game/shell/ApplicationStateManager.h"
#include "game/tutorial/FTUEModule.h"
#include "game/ui/dialogs/DialogManager.h"
#include "game/ui/popups/BasePopup.h"
#include "game/ui/popups/PopupManager.h"
#include "platform/Preferences.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

namespace quorvel {
namespace {

using State = ApplicationStateManager::ApplicationState;

/// The result's own first frames, which the offer's dialog made ahead keeps out of.
constexpr int resultBusyFrames = 2;

constexpr std::string_view versionKey = "playerPrefVersionOneTimeOffer2";
// These tables are read with the same index, the bracket's place in its row, so they must keep
// equal length and order.
constexpr std::array<int, 4> redTags{700, 500, 300, 200};
constexpr std::array<std::string_view, 4> crossedOutTexts{"$6.99", "$9.99", "$14.99", "$19.99"};
// The same prices as in the text table, as numbers: "$6.99" and 6.99F belong to place 0, and a
// change to one needs the other.
constexpr std::array<float, 4> crossedOutPrices{6.99F, 9.99F, 14.99F, 19.99F};
// One key for each level of CEILING_AMOUNT, in the same order, as GetPreGameBalance uses the level
// as index.
constexpr std::array<std::string_view, 3> ceilingKeys{"didReachedLowCeiling", "didReachedMediumCeiling",
                                                      "didReachedHighCeiling"};

std::int64_t gold() {
    return Wallet::getWallet().getBalance(CurrencyType::Chips);
}

bool tutorialFinished() {
    return FTUEModule::GetInstance().HasFinishedFTUE;
}

} // namespace

nlohmann::ordered_json OneTimeOfferHistory::ToJson() const {
    nlohmann::ordered_json json;
    json["MinGlobalWager"] = MinGlobalWager;
    json["MaxGlobalWager"] = MaxGlobalWager;
    json["CeilingDone"] = CeilingDone;
    json["FloorDone"] = FloorDone;
    json["PlayerDivisionId"] = PlayerDivisionId;
    json["Iteration"] = Iteration;
    json["DidShow"] = DidShow;
    json["RoomIdMax"] = RoomIdMax;
    if (Wagers)
        json["Wagers"] = std::vector<nlohmann::ordered_json>(*Wagers, nlohmann::ordered_json::object());
    else
        json["Wagers"] = nullptr;
    json["balanceHistory"] = balanceHistory;
    json["HighestGold"] = HighestGold;
    json["GameCooldown"] = GameCooldown;
    return json;
}

std::optional<OneTimeOfferHistory> OneTimeOfferHistory::FromJson(std::string_view text) {
    const auto json = tindral::files::parseJsonOrDiscarded<nlohmann::json>(text);
    if (!json.is_object())
        return std::nullopt;
    OneTimeOfferHistory history;
    const auto read = [&]<class T>(const char* key, T& field) {
        const auto found = json.find(key);
        if (found == json.end())
            return;
        if constexpr (std::is_same_v<T, bool>) {
            if (found->is_boolean())
                field = found->get<bool>();
        } else if (found->is_number()) {
            field = static_cast<T>(found->get<double>());
        }
    };
    read("MinGlobalWager", history.MinGlobalWager);
    read("MaxGlobalWager", history.MaxGlobalWager);
    read("CeilingDone", history.CeilingDone);
    read("FloorDone", history.FloorDone);
    read("PlayerDivisionId", history.PlayerDivisionId);
    read("Iteration", history.Iteration);
    read("DidShow", history.DidShow);
    read("RoomIdMax", history.RoomIdMax);
    if (const auto wagers = json.find("Wagers"); wagers != json.end() && wagers->is_array())
        history.Wagers = wagers->size();
    if (const auto balances = json.find("balanceHistory"); balances != json.end() && balances->is_array()) {
        for (const auto& balance : *balances) {
            if (balance.is_number())
                history.balanceHistory.push_back(balance.get<std::int64_t>());
        }
    }
    read("HighestGold", history.HighestGold);
    read("GameCooldown", history.GameCooldown);
    return history;
}

OneTimeOfferModule& OneTimeOfferModule::Instance() {
    return instanceOf<OneTimeOfferModule>();
}

OneTimeOfferModule::OneTimeOfferModule() = default;

// Can change its answer within a session, when the player's row arrives, so callers ask afresh
// instead of keeping the id.
int OneTimeOfferModule::CurrentDivision() {
    const LeagueDataManager& league = LeagueDataManager::Instance();
    if (const auto& row = league.GetPlayerData())
        return row->DivisionId;
    // The league's rows arrive later than the login; until then the league's own division id holds.
    return league.GetDivisionId();
}

Task OneTimeOfferModule::Initialize() {
    // The flag is raised at once, so a second call ends here even while the first still waits
    // further down. It therefore means that loading has begun, not that the brackets are there.
    if (std::exchange(m_initialized, true))
        co_return;
    // A missing or different version resets the stored progress. This must come before the reads
    // below, which then pick up the fresh values. The text "null" is no JSON object, so it leads
    // to a new history without the warning.
    if (!Preferences::hasKey(versionKey) || Preferences::getString(versionKey) != VERSION_VALUE) {
        Preferences::setString(versionKey, VERSION_VALUE);
        Preferences::setString(HistoryKey, "null");
        Preferences::setInt("frequencyOffer", 1);
        Preferences::setInt("acceptedOffer", 0);
        Preferences::setInt("shouldShowOneTimeOffer", 0);
        for (const auto key : ceilingKeys)
            Preferences::setInt(key, 0);
        Preferences::setInt("globalMaxWager", 0);
        Preferences::setInt("globalMinWager", 0);
        Preferences::setInt("oneTimeOfferFloorIndex", -1);
        for (const auto key : {"didShowLow", "didShowMedium", "didShowHigh"})
            Preferences::setInt(key, -1);
        Preferences::setInt("oneTimeState", 0);
        Preferences::setInt("gameCooldown", 0);
        Preferences::save();
    }
    m_offered_count = Preferences::getInt("frequencyOffer");
    m_acceptedOffer = Preferences::getInt("acceptedOffer");
    m_shouldShowOneTimeOffer = Preferences::getInt("shouldShowOneTimeOffer");
    // These limits come from their own keys and not from the history; SetGlobalMinMaxWagerLimit
    // writes both.
    GlobalWagerMinMax = {static_cast<float>(Preferences::getInt("globalMinWager")),
                         static_cast<float>(Preferences::getInt("globalMaxWager"))};

    const std::string stored = Preferences::getString(HistoryKey);
    m_history = OneTimeOfferHistory::FromJson(stored);
    if (!m_history) {
        // A damaged history starts over, like a first run.
        if (!stored.empty() && stored != "null")
            QuorvelLogger::LogWarning("OTO: the stored history cannot be read; a new one starts.");
        m_history = OneTimeOfferHistory{};
    }

    // Until this wait ends and the brackets are built, shopListing is empty and assess stops for
    // want of a list.
    co_await delay(2000);
    BuildBrackets();
}

// Copies one offer into a bracket, with MinMax as its range of divisions. BuildBrackets calls it
// directly for the built-in offers. The red tag and former price are not part of an offer; they
// are added later by place.
void OneTimeOfferModule::peekShopOfferOK(const ShopOffer& offer) {
    ShopBrackets bracket;
    bracket.ShopOfferId = offer.m_nShopOfferID;
    bracket.MinMax = {static_cast<float>(offer.m_nMinDivisionRequirement),
                      static_cast<float>(offer.m_nMaxDivisionRequirement)};
    bracket.GoldAmount = offer.m_nGoldAmount;
    bracket.GemAmount = offer.m_nGemAmount;
    bracket.Cost = static_cast<float>(offer.m_nCost);
    bracket.CurrencyId = offer.m_nCurrencyID;
    bracket.StoreId = offer.m_cPlayStoreID;
    serverOfferBrackets.push_back(std::move(bracket));
}

void OneTimeOfferModule::peekShopOfferFailed(std::int64_t /*shopOfferID*/) {
    QuorvelLogger::Log("OTO: peekShopOfferFailed.");
}

void OneTimeOfferModule::BuildBrackets() {
    // Both lists start empty, so a repeated build does not double the brackets. Pointers from an
    // earlier GetBracketList no longer hold after this.
    serverOfferBrackets.clear();
    shopListing.clear();
    for (const ShopOffer& offer : OneTimeOfferData) {
        // Both ends count, so the range covers 20 ids.
        if (offer.m_nShopOfferID >= 2000 && offer.m_nShopOfferID <= 2019)
            peekShopOfferOK(offer);
    }
    std::string specs;
    for (std::vector<ShopBrackets>& row : bracketRows(serverOfferBrackets)) {
        for (std::size_t place = 0; place < row.size(); ++place) {
            // Place 0 gets the tag 700 and "$6.99", place 3 gets 200 and "$19.99". The tables have
            // four entries, so a row must hold at most four brackets.
            ShopBrackets& bracket = row[place];
            bracket.RedTagValue = static_cast<float>(redTags[place]);
            bracket.RedTagValueString = std::to_string(redTags[place]);
            bracket.CrossedOutPriceString = std::string(crossedOutTexts[place]);
            bracket.CrossedOutPrice = crossedOutPrices[place];
        }
        // The row is moved from here on, which is why the log below reads shopListing instead.
        shopListing.push_back(std::move(row));
    }
    // Announced once shopListing is filled, so whoever reacts can already look up brackets.
    FinishedInitialization();
    for (const auto& chunk : shopListing) {
        specs += "BRACKET SPECS onetimeoffer: -----------\n";
        for (const auto& bracket : chunk)
            specs += fmt::format("ShopOfferId: {}, MinMax:({}, {}), CrossedOutPrice: {}, RedTagValue:{}, Gold:{}, "
                                 "Gem:{}\n",
                                 bracket.ShopOfferId, bracket.MinMax.x, bracket.MinMax.y, bracket.CrossedOutPrice,
                                 bracket.RedTagValue, bracket.GoldAmount, bracket.GemAmount);
    }
    QuorvelLogger::Log(specs);
}

// Returns the whole row as soon as one of its brackets covers the division, and the first such row
// wins. Both ends of the range count: a bracket for 3 to 4 matches 3 and 4 but not 5. The pointer
// leads into shopListing, and null means that no row fits.
const std::vector<ShopBrackets>* OneTimeOfferModule::GetBracketList(int id) const {
    const auto division = static_cast<float>(id);
    for (const auto& chunk : shopListing) {
        for (const auto& bracket : chunk) {
            if (bracket.MinMax.x <= division && division <= bracket.MinMax.y)
                return &chunk;
        }
    }
    return nullptr;
}

// Wagers of 500, 100 and 2000 give 100 and 2000. No list or an empty one gives 0 for both, so the
// outputs are set in every case.
void OneTimeOfferModule::FindMinMaxWager(const std::vector<Wager>* wagers, int& minWager, int& maxWager) {
    minWager = maxWager = 0;
    if (!wagers || wagers->empty())
        return;
    const auto [least, most] = std::ranges::minmax(*wagers, {}, &Wager::getWagerAmount);
    minWager = least.getWagerAmount();
    maxWager = most.getWagerAmount();
}

void OneTimeOfferModule::SetGlobalMinMaxWagerLimit(const std::vector<Wager>* wager, std::int64_t roomId) {
    if (!wager || !m_history)
        return;
    QuorvelLogger::Log("OTO race:1: wager: wager is null:{}", "False");
    int minWager = 0;
    int maxWager = 0;
    FindMinMaxWager(wager, minWager, maxWager);
    QuorvelLogger::Log("OTO race:3: maxWager:{}, minWager:{}", maxWager, minWager);
    // Only a higher maximum counts. With 2000 stored, a room whose top wager is 2000 changes
    // nothing, while one with 5000 replaces both limits, the minimum included.
    if (static_cast<float>(maxWager) <= GlobalWagerMinMax.y)
        return;
    GlobalWagerMinMax = {static_cast<float>(minWager), static_cast<float>(maxWager)};
    OneTimeOfferHistory& history = *m_history;
    history.Wagers = wager->size();
    history.MinGlobalWager = minWager;
    history.MaxGlobalWager = maxWager;
    // New limits ask for ceiling and floor afresh, and clearing DidShow below lets another offer
    // through. Iteration and GameCooldown stay, so the player goes on to the next bracket and does
    // not start over.
    history.CeilingDone = history.FloorDone = false;
    history.RoomIdMax = roomId;
    history.DidShow = 0;
    history.PlayerDivisionId = CurrentDivision();
    // Stored beside the history because Initialize reads the limits from these keys. SaveHistory
    // then flushes them together with the history.
    Preferences::setInt("globalMaxWager", maxWager);
    Preferences::setInt("globalMinWager", minWager);
    SaveHistory();
}

// Records which gold levels the player has reached, from the balance now and the one kept from the
// last match. The marks are only set here, never cleared, so a level stays reached after the gold
// is spent.
void OneTimeOfferModule::GetPreGameBalance() {
    if (!m_initialized)
        return;
    m_preGameBalance = gold();
    for (std::size_t level = 0; level < CEILING_AMOUNT.size(); ++level) {
        if (m_preGameBalance >= CEILING_AMOUNT[level] || m_postGameBalance >= CEILING_AMOUNT[level]) {
            Preferences::setInt(ceilingKeys[level], 1);
            Preferences::save();
        }
    }
    QuorvelLogger::Log("OneTimeOffer==> m_preGameBalance:{}", m_preGameBalance);
}

// Runs after a match and moves the ceiling and floor marks that assess later asks for. Before the
// tutorial is finished nothing is recorded.
void OneTimeOfferModule::SetPostGameBalance() {
    if (!m_initialized || !tutorialFinished() || !m_history)
        return;
    OneTimeOfferHistory& history = *m_history;
    m_postGameBalance = gold();
    // Added before the maximum is taken, as std::ranges::max needs at least one element.
    history.balanceHistory.push_back(m_postGameBalance);
    history.PlayerDivisionId = CurrentDivision();
    history.HighestGold = std::ranges::max(history.balanceHistory);
    // With a top wager of 1000, a balance of 1500 marks the ceiling and a later 800 marks the
    // floor; exactly 1000 marks both at once. The ceiling looks at the highest recorded balance,
    // the floor at the latest one.
    if (!history.CeilingDone && history.HighestGold >= history.MaxGlobalWager)
        history.CeilingDone = true;
    if (!history.FloorDone && m_postGameBalance <= history.MaxGlobalWager)
        history.FloorDone = true;
    // Matches count towards the cooldown only while two offers have been shown and the third is
    // still due.
    if (history.Iteration == 2)
        ++history.GameCooldown;
    SaveHistory();
}

// Changes nothing, so it can be asked ahead of time. The order of the checks matters: the history
// is tested before it is read, and the two flags tell AssesOneTimeOffer how far the checks came.
OneTimeOfferModule::Assessment OneTimeOfferModule::assess(bool playedGame) const {
    const auto stop = [](std::string_view reason, bool pastCooldown = false, bool pastRoomGate = false) {
        return Assessment{.reason = reason, .pastCooldown = pastCooldown, .pastRoomGate = pastRoomGate};
    };
    if (!tutorialFinished())
        return stop("OTO: return 0: still in ftue");
    if (!m_initialized)
        return stop("OTO: return 1: uninitialized");
    if (!m_history)
        return stop("OTO: return 2: no history");
    const OneTimeOfferHistory& history = *m_history;
    if (history.Iteration > 3)
        return stop("OTO: return 3: maxed iterations");
    // Holds back the third offer until GameCooldown has reached GAME_COOLDOWN_MAX.
    if (history.Iteration == 2 && history.GameCooldown <= GAME_COOLDOWN_MAX - 1)
        return stop("OTO: return 4: game cooldown");
    if (history.RoomIdMax < 6)
        return stop("OTO: return 6: Room Id Max not reachable", true);
    const auto* chunk = GetBracketList(CurrentDivision());
    if (!chunk || chunk->empty())
        return stop(chunk ? "OTO: return 8: no list" : "OTO: return 7: no list", true, true);
    // Iteration comes from stored text, so it is checked at both ends before it serves as index. A
    // row of three brackets stops here at Iteration 3, although the limit above lets 3 pass.
    if (history.Iteration < 0 || static_cast<std::size_t>(history.Iteration) >= chunk->size())
        return stop("OTO: return 10: no bracket available", true, true);
    // The ordinary case of no offer yet: the empty reason keeps it out of the log. DidShow must be
    // 0, so one set of wager limits brings at most one offer.
    if (!(playedGame && history.CeilingDone && history.FloorDone && history.DidShow == 0))
        return stop("", true, true);
    return {
        .bracket = (*chunk)[static_cast<std::size_t>(history.Iteration)], .pastCooldown = true, .pastRoomGate = true};
}

// Acts on the verdict of assess. With asTest the condition of a played match counts as met, while
// the other conditions still hold.
void OneTimeOfferModule::AssesOneTimeOffer(bool asTest) {
    const Assessment found = assess(asTest || DidPlayGame);
    // The text speaks of a return, but control goes on. Reading m_history needs no check here,
    // because pastCooldown is set only after assess has found a history.
    if (found.pastCooldown && m_history->Iteration != 2)
        QuorvelLogger::Log("OTO: return 5: should return");
    if (asTest && found.pastRoomGate) {
        DidPlayerOneWin = false;
        DidPlayGame = true;
    }
    // Gives up the dialog that PrepareAfterMatch may have made, then reports the end, so that
    // whoever waits for the offer can go on.
    if (!found.bracket) {
        if (const auto dialogs = DialogManager::GetInstance())
            dialogs->DropAhead(DialogId::OneTimeOfferDialog);
        if (!found.reason.empty())
            QuorvelLogger::Log(found.reason);
        OneTimeOfferClosed();
        return;
    }
    OneTimeOfferHistory& history = *m_history;
    HasOneTimeOffer();
    ApplicationStateManager::Instance().SetApplicationState(State::IsOneTimeOfferOn);
    // Passes Iteration before it is raised, so the batch id is the place of the bracket on show:
    // the first offer has 0, and 1 is stored for the next.
    openDialog(*found.bracket, history.Iteration);
    DidPlayGame = false;
    ++history.Iteration;
    // Blocks further offers until SetGlobalMinMaxWagerLimit meets a higher top wager and clears
    // it.
    history.DidShow = 1;
    SaveHistory();
}

// Has the dialog made early when an offer looks due. The verdict is not kept: AssesOneTimeOffer
// asks again and either opens the dialog or drops it.
void OneTimeOfferModule::PrepareAfterMatch() {
    if (!assess(DidPlayGame).bracket)
        return;
    if (const auto dialogs = DialogManager::GetInstance())
        dialogs->MakeAhead(DialogId::OneTimeOfferDialog, resultBusyFrames);
}

void OneTimeOfferModule::openDialog(const ShopBrackets& bracket, int batchId) {
    const auto dialogs = DialogManager::GetInstance();
    // Without a manager no close callback would come, so the end is reported here.
    if (!dialogs) {
        DialogClosed();
        return;
    }
    // The dialog gets its own copy of the bracket, which a later rebuild of shopListing cannot
    // touch.
    dialogs->OpenOneTimeOfferDialog(bracket.ShopOfferId, bracket.CrossedOutPrice, static_cast<int>(bracket.RedTagValue),
                                    batchId, guarded(this, [this] { DialogClosed(); }),
                                    std::make_shared<ShopBrackets>(bracket));
}

// Called by the one-time offer dialog as it closes, bought or not. The count starts at 1 after a
// reset, so it runs one ahead of the closes.
void OneTimeOfferModule::SeenFirstTimeOffer() {
    if (!m_initialized)
        return;
    ++m_offered_count;
    Preferences::setInt("frequencyOffer", m_offered_count);
    Preferences::save();
}

// Keeps only a total; the offer and its batch make no difference.
void OneTimeOfferModule::AcceptedOneTimeOffer(std::int64_t /*shopOfferId*/, int /*batchId*/) {
    ++m_acceptedOffer;
    Preferences::setInt("acceptedOffer", m_acceptedOffer);
    Preferences::save();
}

void OneTimeOfferModule::RemoveOneTimeOffer() {
    // From a start of 1, two closes noted by SeenFirstTimeOffer bring the count to 3, the first
    // value that passes.
    if (!m_initialized || m_offered_count <= 2)
        return;
    m_shouldShowOneTimeOffer = m_offered_count;
    Preferences::setInt("shouldShowOneTimeOffer", m_shouldShowOneTimeOffer);
    Preferences::save();
}

void OneTimeOfferModule::DialogClosed() {
    if (m_history) {
        // Written before the end is announced, so that an assessment made in response finds the
        // offer already shown.
        m_history->DidShow = 1;
        SaveHistory();
    }
    OneTimeOfferClosed();
}

// The common end of both paths, with and without an offer. The state goes back to None first, so
// whoever reacts to OneTimeOfferDone no longer finds the offer state on.
void OneTimeOfferModule::OneTimeOfferClosed() {
    ApplicationStateManager::Instance().SetApplicationState(State::None);
    OneTimeOfferDone();
}

// Writes the whole history each time and flushes at once, which also stores the values that
// callers set just before.
void OneTimeOfferModule::SaveHistory() {
    if (!m_history)
        return;
    Preferences::setString(HistoryKey, m_history->ToJson().dump());
    Preferences::save();
}

// Changes the marks in memory only; they are stored with the next SaveHistory.
void OneTimeOfferModule::TestBreakFloorAndCeiling() {
    if (m_history)
        m_history->CeilingDone = m_history->FloorDone = true;
}

// Opens the brackets of the current division one after another, without the checks of assess. It
// counts with m_testIteration, so the player's own Iteration stays as it is, but DidShow is set
// and saved. Past the last bracket it does nothing.
void OneTimeOfferModule::AssesOneTimeOfferTest() {
    DidPlayerOneWin = false;
    DidPlayGame = true;
    const auto* chunk = GetBracketList(CurrentDivision());
    if (!chunk || m_testIteration < 0 || static_cast<std::size_t>(m_testIteration) >= chunk->size())
        return;
    HasOneTimeOffer();
    ApplicationStateManager::Instance().SetApplicationState(State::IsOneTimeOfferOn);
    openDialog((*chunk)[static_cast<std::size_t>(m_testIteration)], m_testIteration);
    DidPlayGame = false;
    if (m_history)
        m_history->DidShow = 1;
    SaveHistory();
    ++m_testIteration;
}

void OneTimeOfferModule::TestPopup() {
    const auto popups = PopupManager::GetInstance();
    if (!popups)
        return;
    if (const auto popup =
            popups->OpenAndGetPopup(PopupId::PurchaseStatePopup, {}, {}, "CONGRATULATIONS!", "Test Popup", true, ""))
        popup->SetTitle("CONGRATULATIONS!", Color::white());
}

} // namespace quorvel
