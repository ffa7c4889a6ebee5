/*
 * Checks when the one-time, promotion and interstitial offers are made, what they remember between
 * runs, and how the shop sorts timed offers into reel columns. Server replies are fed in through a
 * test lounge, while the clock and scheduler are moved by hand. The engines answer through
 * signals, which the fixtures count as shown and done, so a test can tell an offer from a refusal
 * and from a request still waiting. Preferences stand for what an earlier run left behind.
 */
#include "base/Clock.h"
#include "base/Scheduler.h"
#include "game/home/interstitial/InterstitialManager.h"
#include "game/leagues/LeagueDataManager.h"
#include "game/model/config/StartupFeatureConfiguration.h"
#include "game/model/player/Wallet.h"
#include "game/model/rooms/Wager.h"
#include "game/model/shop/ShopManager.h"
#include "game/shop/ShopLocalService.h"
#include "game/shop/offers/OneTimeOfferModule.h"
#include "game/shop/offers/PromotionOfferModule.h"
#include "game/support/TestLounge.h"
#include "game/tutorial/FTUEModule.h"
#include "platform/AppPaths.h"
#include "platform/Preferences.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

namespace quorvel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

ShopOffer offer(std::int64_t id, int minDivision, int maxDivision, int gold, std::int64_t cueCase = -1) {
    ShopOffer made;
    made.m_nShopOfferID = id;
    made.m_nMinDivisionRequirement = minDivision;
    made.m_nMaxDivisionRequirement = maxDivision;
    made.m_nGoldAmount = gold;
    made.m_nCueCaseID = cueCase;
    made.m_nCurrencyID = 5;
    return made;
}

// Keeps the order of the brackets, so comparisons with it check the sorting as well as the
// content.
std::vector<std::int64_t> ids(const std::vector<ShopBrackets>& chunk) {
    std::vector<std::int64_t> found;
    found.reserve(chunk.size());
    for (const auto& bracket : chunk)
        found.push_back(bracket.ShopOfferId);
    return found;
}

class OfferEngines : public testing::Test, public Tracked {
protected:
    OfferEngines() { AppPaths::useFolder(folder.path()); }

    // Data and handlers go in before Initialize(), and the brackets are looked at only after the
    // scheduler has run for 2.1 seconds. A test that wants a stored history must write it before
    // calling this.
    void startOneTime(std::vector<ShopOffer> offers) {
        oneTime.OneTimeOfferData = std::move(offers);
        oneTime.HasOneTimeOffer.add(this, [this] { ++shown; });
        oneTime.OneTimeOfferDone.add(this, [this] { ++done; });
        oneTime.Initialize();
        Scheduler::stepSeconds(2.1);
    }
    // The wallet reply has to come first: SetPostGameBalance() is given no amount and works from
    // the balance already received.
    void endGameWithGold(std::int64_t gold) {
        lounge.receive(reply::Wallet(std::vector<BalanceRecord>{{1, gold}}));
        oneTime.DidPlayGame = true;
        oneTime.SetPostGameBalance();
    }

    // Declared first and so destroyed last, which keeps the folder there while the lounge is taken
    // down.
    TemporaryFolder folder;
    TestLounge lounge;
    OneTimeOfferModule& oneTime = OneTimeOfferModule::Instance();
    PromotionOfferModule& promotion = PromotionOfferModule::Instance();
    int shown = 0;
    int done = 0;
};

TEST_F(OfferEngines, OneTimeBracketsComeInChunksOfFourByGoldWithTheirTagsAndOnlyTheFirstChunkIsOffered) {
    // Six offers share divisions 1 to 2. Sorted by gold, the first four are 100, 200, 300 and 400,
    // and 500 and 600 make the second chunk, so 2000 comes fourth despite the lowest id. 2010 has
    // its own range and makes the third chunk. 5000 and 1999 fit the divisions but appear in no
    // chunk because of their ids.
    startOneTime({offer(2005, 1, 2, 600), offer(2001, 1, 2, 100), offer(2002, 1, 2, 500), offer(2003, 1, 2, 200),
                  offer(2004, 1, 2, 300), offer(2000, 1, 2, 400), offer(2010, 3, 4, 100), offer(5000, 1, 2, 1),
                  offer(1999, 1, 2, 1)});
    ASSERT_EQ(oneTime.Listing().size(), 3U);
    EXPECT_THAT(ids(oneTime.Listing()[0]), ElementsAre(2001, 2003, 2004, 2000));
    EXPECT_THAT(ids(oneTime.Listing()[1]), ElementsAre(2002, 2005));
    const auto& first = oneTime.Listing()[0];
    EXPECT_EQ(first[0].RedTagValue, 700);
    EXPECT_EQ(first[0].CrossedOutPriceString, "$6.99");
    EXPECT_EQ(first[3].RedTagValue, 200);
    EXPECT_EQ(first[3].CrossedOutPriceString, "$19.99");

    // Both ends of the range count; the second chunk of a group is never the answer.
    EXPECT_THAT(ids(*oneTime.GetBracketList(1)), ElementsAre(2001, 2003, 2004, 2000));
    EXPECT_THAT(ids(*oneTime.GetBracketList(2)), ElementsAre(2001, 2003, 2004, 2000));
    EXPECT_THAT(ids(*oneTime.GetBracketList(4)), ElementsAre(2010));
    EXPECT_EQ(oneTime.GetBracketList(5), nullptr);
}

TEST_F(OfferEngines, TheOneTimeOfferComesOnceAfterTheCeilingAndTheFloorOfARaise) {
    startOneTime({offer(2000, 1, 11, 1500), offer(2001, 1, 11, 3000)});
    const std::vector<Wager> room5{Wager(50, 1, 0, 0, 0), Wager(250, 1, 0, 0, 0)};
    const std::vector<Wager> room6{Wager(250, 1, 0, 0, 0), Wager(1000, 1, 0, 0, 0)};

    oneTime.SetGlobalMinMaxWagerLimit(&room5, 5);
    endGameWithGold(1500);
    oneTime.AssesOneTimeOffer(false);
    EXPECT_EQ(shown, 0) << "room 5 is below the reach of the offer";

    oneTime.SetGlobalMinMaxWagerLimit(&room6, 6);
    EXPECT_EQ(oneTime.History()->MaxGlobalWager, 1000);
    // In room 6 the largest wager is 1000. Ending a game with 1500 offers nothing yet; ending the
    // next with 800, below that wager, brings the offer. One showing makes Iteration 1.
    endGameWithGold(1500);
    oneTime.AssesOneTimeOffer(false);
    endGameWithGold(800);
    oneTime.AssesOneTimeOffer(false);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(oneTime.History()->Iteration, 1);

    // A room with the same largest wager is no new raise.
    oneTime.SetGlobalMinMaxWagerLimit(&room6, 6);
    endGameWithGold(800);
    oneTime.AssesOneTimeOffer(false);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(done, 4) << "each assessment ends, the shown one when its dialog closes";
}

TEST_F(OfferEngines, AStoredOneTimeHistoryThatCannotBeReadStartsANewOne) {
    // Each test that stores a history or queue also stores a version entry beside it.
    Preferences::setString("playerPrefVersionOneTimeOffer2", "11.0");
    Preferences::setString(OneTimeOfferModule::HistoryKey, "{\"Iteration\": 3, broken");
    startOneTime({});
    ASSERT_TRUE(oneTime.History());
    EXPECT_EQ(oneTime.History()->Iteration, 0);

    OneTimeOfferHistory stored;
    stored.Iteration = 2;
    stored.balanceHistory = {1500, 800};
    stored.Wagers = 3;
    // Comparing the two dumps also covers fields not checked one by one, such as Wagers. The text
    // "null" further down is valid JSON but no history, so it gives nothing.
    const auto back = OneTimeOfferHistory::FromJson(stored.ToJson().dump());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Iteration, 2);
    EXPECT_THAT(back->balanceHistory, ElementsAre(1500, 800));
    EXPECT_EQ(back->ToJson().dump(), stored.ToJson().dump());
    EXPECT_FALSE(OneTimeOfferHistory::FromJson("null"));
}

TEST(KeptOfferHistories, ANumberPastItsFieldIsPassedOverRatherThanCastOrWrapped) {
    // 4294967299 is 2^32 + 3, so a wrapped 32-bit value would read 3; the expected 0 shows that
    // the field kept its default. 1e19 is past the 64-bit range and drops out of the list instead
    // of leaving a 0. Fractions that fit are cut toward zero: 9.5 gives 9 and -2.5 gives -2.
    const auto history = OneTimeOfferHistory::FromJson(R"({"Iteration": 1e300, "DidShow": 4294967299,
        "RoomIdMax": -1e300, "HighestGold": 9.5, "GameCooldown": 2.5, "balanceHistory": [1e19, 7, -2.5]})");
    ASSERT_TRUE(history);
    EXPECT_EQ(history->Iteration, 0);
    EXPECT_EQ(history->DidShow, 0);
    EXPECT_EQ(history->RoomIdMax, 0);
    EXPECT_EQ(history->HighestGold, 9);
    EXPECT_EQ(history->GameCooldown, 2);
    EXPECT_THAT(history->balanceHistory, ElementsAre(7, -2));

    // The same rules hold inside a queue entry: 2^64 - 1 would wrap to -1 but leaves MaxWager at
    // 0, and 2^32 + 1 would wrap to 1 but is left out of the cache. The bare 5 is no object and is
    // skipped without losing the entry before it. An object in place of the array is refused as a
    // whole.
    const auto queue =
        readPromotionQueue(R"([{"PlayerDivisionId": 4294967299, "Iteration": 1e300, "DidShow": 3.5, "RoomIdMax": -9,
        "MaxWager": 18446744073709551615, "Key": "k", "PromotionCache": [4294967297, 3, 2.5, 1e300]}, 5])");
    ASSERT_TRUE(queue);
    ASSERT_EQ(queue->size(), 1u);
    EXPECT_EQ(queue->at(0).PlayerDivisionId, 0);
    EXPECT_EQ(queue->at(0).Iteration, 0);
    EXPECT_EQ(queue->at(0).DidShow, 3);
    EXPECT_EQ(queue->at(0).RoomIdMax, -9);
    EXPECT_EQ(queue->at(0).MaxWager, 0);
    EXPECT_THAT(queue->at(0).PromotionCache, ElementsAre(3, 2));
    EXPECT_FALSE(readPromotionQueue("{}"));
}

TEST_F(OfferEngines, APromotionBracketServesTheDivisionsAboveItsMinimum) {
    // With a range of 2 to 4, division 2 gets nothing while 3 and 4 are served, unlike the
    // one-time offer, where the lower end counts too. Gold sorts here as well, so 5007 with 100
    // comes before 5001 with 2500. The id 2000 is passed over.
    promotion.PromotionOfferData = {offer(5001, 2, 4, 2500, 61), offer(5007, 2, 4, 100, 61), offer(2000, 2, 4, 1)};
    promotion.Initialize();
    EXPECT_EQ(promotion.GetBracketList(2), nullptr);
    ASSERT_NE(promotion.GetBracketList(3), nullptr);
    EXPECT_THAT(ids(*promotion.GetBracketList(4)), ElementsAre(5007, 5001));
    EXPECT_EQ(promotion.GetBracketList(4)->back().RedTagValue, 500);
    EXPECT_EQ(promotion.GetBracketList(4)->front().RedTagValue, 200);
}

TEST_F(OfferEngines, APromotionWaitingForItsCaseEndsWhenThePeekFailsOrNeverAnswers) {
    promotion.PromotionOfferData = {offer(5001, 2, 4, 2500, 61)};
    promotion.Initialize();
    promotion.PromotionOfferDone.add(this, [this] { ++done; });

    promotion.AssesPromotionOffer(false, 3, false);
    EXPECT_EQ(done, 0);
    lounge.receive(reply::PeekCueCaseContentFailed(61));
    EXPECT_EQ(done, 1);

    // No reply is sent this time, so only the time limit can end the request.
    promotion.AssesPromotionOffer(false, 3, false);
    Scheduler::stepSeconds(PromotionOfferModule::peekTimeoutMs / 1000 + 0.5);
    EXPECT_EQ(done, 2);
    // A late answer opens nothing and ends nothing more.
    lounge.receive(reply::PeekCueCaseContentOK({61, 3, 2, {}}));
    EXPECT_EQ(done, 2);

    // The league's promotion event assesses the player's own division, not the one it names.
    LeagueDataManager::Instance().SetPlayerDivisionId(3);
    LeagueDataManager::Instance().Promoted(9);
    EXPECT_EQ(done, 2);
    lounge.receive(reply::PeekCueCaseContentFailed(61));
    EXPECT_EQ(done, 3);
}

TEST_F(OfferEngines, PromotionsQueuedByAnEarlierRunAreKeptWhenAnotherArrivesBeforeTheBrackets) {
    Preferences::setString("playerPrefVersionPromotionOffer", "1.0");
    Preferences::setString(PromotionOfferModule::HistoryKey, R"([{"PlayerDivisionId": 4}])");
    // Runs before Initialize(), so the stored entry has to be read here, ahead of adding the new
    // one.
    promotion.AssesPromotionOffer(false, 5, false);
    ASSERT_EQ(promotion.Queue().size(), 2U);
    EXPECT_EQ(promotion.Queue()[0].PlayerDivisionId, 4);
    EXPECT_EQ(promotion.Queue()[1].PlayerDivisionId, 5);
    // The text stored above has a space after the colon and this one has none, so a match proves
    // that the queue was written again with the old entry in it.
    EXPECT_NE(Preferences::getString(PromotionOfferModule::HistoryKey).find("\"PlayerDivisionId\":4"),
              std::string::npos);

    // The end of the start-up takes the oldest.
    promotion.PromotionOfferData = {};
    promotion.Initialize();
    EXPECT_EQ(promotion.Queue().size(), 1U);
}

TEST_F(OfferEngines, ADamagedPromotionQueueStartsEmptyAndKeepsWorking) {
    Preferences::setString("playerPrefVersionPromotionOffer", "1.0");
    Preferences::setString(PromotionOfferModule::HistoryKey, R"([{"PlayerDivisionId": 4}, broken)");
    // The damage costs the whole text, including the entry for division 4 that stands intact
    // before it. The new entry is then stored in its place.
    promotion.AssesPromotionOffer(false, 5, false);
    ASSERT_EQ(promotion.Queue().size(), 1U);
    EXPECT_EQ(promotion.Queue()[0].PlayerDivisionId, 5);
    EXPECT_NE(Preferences::getString(PromotionOfferModule::HistoryKey).find("\"PlayerDivisionId\":5"),
              std::string::npos);
}

class Interstitial : public OfferEngines {
protected:
    Interstitial() {
        FTUEModule::GetInstance().IsEligibleForInterstitial = true;
        ShopManager::getShopManager();
        manager.InterstitialDone.add(this, [this] { ++done; });
        manager.HasInterstitial.add(this, [this] { ++shown; });
    }
    // Both variants carry the same case and differ only in the offer id, so a different outcome
    // can come only from offer 24 being there or not.
    void serveShop(bool withOffer24) {
        ShopOfferRecord reel{.shopOfferID = withOffer24 ? 24 : 25,
                             .order = 5,
                             .duration = 7'200'000,
                             .minDivisionRequirement = 1,
                             .maxDivisionRequirement = 11,
                             .cueCaseID = 4000};
        lounge.receive(reply::AddShopOffers(List<ShopOfferRecord>{reel}));
    }
    // Takes the requests out of the lounge, so each call gives only those sent since the last one.
    // The empty result after a first 4000 relies on this.
    std::vector<std::int64_t> peeks() {
        std::vector<std::int64_t> asked;
        for (const auto& [id] : lounge.takeSent(request::PeekCueCaseContents))
            asked.push_back(id);
        return asked;
    }

    InterstitialManager& manager = InterstitialManager::Instance();
};

TEST_F(Interstitial, OneIsOfferedAtMostOnceInTwentyFourHoursAlsoAcrossARestart) {
    serveShop(true);
    manager.ShowInterstitial();
    EXPECT_THAT(peeks(), ElementsAre(4000));
    lounge.receive(reply::PeekCueCaseContentOK({4000, 4, 4, {}}));
    EXPECT_EQ(shown, 1);

    // The next run's manager knows only what was stored.
    InterstitialManager again;
    again.InterstitialDone.add(this, [this] { ++done; });
    Clock::advance(24 * 3600 - 60);
    again.ShowInterstitial();
    EXPECT_THAT(peeks(), IsEmpty());
    EXPECT_EQ(done, 2) << "the first offer, which no dialog showed here, and the refusal";
    // Completes exactly 24 hours, at which the next offer is already allowed. The first one lasted
    // 7'200'000 ms, two hours, so the shop is served afresh.
    Clock::advance(60);
    serveShop(true);
    again.ShowInterstitial();
    EXPECT_THAT(peeks(), ElementsAre(4000));
}

TEST_F(Interstitial, ItIsDueExactlyWhenShowingWouldOfferIt) {
    EXPECT_TRUE(manager.IsDue()) << "never shown on this device";
    serveShop(true);
    // No reply to the peek arrives in this test, so the day runs from the request itself and not
    // from a shown dialog.
    manager.ShowInterstitial();
    EXPECT_FALSE(manager.IsDue());
    Clock::advance(24 * 3600 - 60);
    EXPECT_FALSE(manager.IsDue());
    Clock::advance(60);
    EXPECT_TRUE(manager.IsDue());
    FTUEModule::GetInstance().IsEligibleForInterstitial = false;
    EXPECT_FALSE(manager.IsDue());
}

TEST_F(Interstitial, AFeaturedCaseWithoutItsOfferEndsTheRequestAtOnce) {
    serveShop(false);
    manager.ShowInterstitial();
    EXPECT_THAT(peeks(), IsEmpty());
    EXPECT_EQ(shown, 0);
    EXPECT_EQ(done, 1);
    // The mark is set even though nothing was shown.
    EXPECT_EQ(Preferences::getInt(InterstitialManager::INTERSTITIAL_HAS_SHOWN), 1);
}

TEST_F(Interstitial, APeekedCaseIsTakenOnceByTheShop) {
    EXPECT_EQ(manager.GetPeekedInterstitial(), -1);
    // Adding the same case twice must not make it come out twice: the first read takes it, and the
    // next gives -1, the value for none.
    manager.AddPeekInterstitialAutomatically(4000);
    manager.AddPeekInterstitialAutomatically(4000);
    EXPECT_EQ(manager.GetPeekedInterstitial(), 4000);
    EXPECT_EQ(manager.GetPeekedInterstitial(), -1);
}

TEST(ShopCatalogue, TimedOffersFillReelColumnsByOrderAndStoredIndexesAreClamped) {
    TemporaryFolder folder;
    AppPaths::useFolder(folder.path());
    TestLounge lounge;
    ShopManager::getShopManager();
    const auto timed = [](std::int64_t id, int order, int subOrder, std::int64_t duration, std::int64_t cueCase) {
        return ShopOfferRecord{.shopOfferID = id,
                               .order = order,
                               .duration = duration,
                               .subOrder = subOrder,
                               .minDivisionRequirement = 1,
                               .maxDivisionRequirement = 11,
                               .cueCaseID = cueCase};
    };
    // Orders 3, 5 and 7 become columns 0, 1 and 2, and subOrder sorts within a column, so offer 4
    // comes before 2 and 5 before 1. Offers 6 and 7 have no positive duration and stay off the
    // reel.
    lounge.receive(reply::AddShopOffers(List<ShopOfferRecord>{
        timed(1, 7, 2, 10, 71), timed(2, 3, 2, 10, 72), timed(3, 5, 1, 10, 73), timed(4, 3, 1, 10, 74),
        timed(5, 7, 1, 10, 75), timed(6, 0, 0, 0, -1), timed(7, 1, 0, -1, -1)}));
    ShopLocalService& shop = ShopLocalService::Instance();
    shop.GetAllShopItems();
    std::vector<std::pair<std::int64_t, int>> columns;
    for (const auto& card : shop.ShopDataReelList)
        columns.emplace_back(card->ShopOfferId, card->ReelColumn);
    EXPECT_THAT(columns,
                ElementsAre(std::pair{4, 0}, std::pair{2, 0}, std::pair{3, 1}, std::pair{5, 2}, std::pair{1, 2}));
    ASSERT_EQ(shop.ShopDataList.size(), 1U);
    EXPECT_EQ(shop.AllShopData.size(), 7U);

    // Column 0 holds two cards, so -4 becomes 0; column 2 also holds two, so 9 becomes 1, its
    // last. That is offer 1 with case 71, which is therefore featured. Both indexes are corrected
    // in the store, although the question concerned column 2 alone.
    Preferences::setInt("COL0_INDEX", -4);
    Preferences::setInt("COL2_INDEX", 9);
    const auto featured = shop.CheckIfPackageIsFeatured2(71);
    ASSERT_TRUE(featured);
    EXPECT_EQ(featured->column, 2);
    EXPECT_EQ(featured->index, 1);
    EXPECT_EQ(Preferences::getInt("COL0_INDEX"), 0);
    EXPECT_EQ(Preferences::getInt("COL2_INDEX"), 1);
    // Case 72 is the second card of column 0, whose index now points to the first.
    EXPECT_FALSE(shop.CheckIfPackageIsFeatured2(72));

    // The reel's index counts only what the player's division sees: an offer for higher divisions is not counted.
    features().m_isZorvenleagueOn = true;
    LeagueDataManager::Instance().SetPlayerDivisionId(2);
    // Shares order 5 with offer 3 but has the lower subOrder, so if it were counted it would take
    // index 0. The player is in division 2 and it asks for 5, so index 0 must mean case 73.
    ShopOfferRecord higher = timed(8, 5, 0, 10, 78);
    higher.minDivisionRequirement = 5;
    lounge.receive(reply::AddShopOffers(List<ShopOfferRecord>{higher, timed(3, 5, 1, 10, 73)}));
    shop.GetAllShopItems();
    const auto offer73 =
        std::ranges::find_if(shop.ShopDataReelList, [](const auto& card) { return card->CuecaseId == 73; });
    ASSERT_NE(offer73, shop.ShopDataReelList.end());
    // Read from the card, since the column depends on which offers are now in the shop.
    const int column = (*offer73)->ReelColumn;
    Preferences::setInt(fmt::format("COL{}_INDEX", column), 0);
    const auto seen = shop.CheckIfPackageIsFeatured2(73);
    ASSERT_TRUE(seen);
    EXPECT_EQ(seen->column, column);
    EXPECT_EQ(seen->index, 0);
    EXPECT_FALSE(shop.CheckIfPackageIsFeatured2(78));
}

} // namespace
} // namespace quorvel
