/*
 * Plays the server for the cue catalogue, the inventory and the case manager: replies go in
 * through a TestLounge, and the tests read the resulting models, the listener calls and the
 * requests sent back. The fixture first delivers a table of four base cues, because a cue the
 * catalogue does not know is skipped when an inventory or a case names it. Opening a case takes a
 * request and then a reply, and peeks are queued, so in many tests the order of the calls is what
 * is being tested. The last two tests turn to the statistic curves and their display bars.
 */
#include "base/Clock.h"
#include "base/Scheduler.h"
#include "game/model/cues/CueCaseManager.h"
#include "game/model/cues/CueStatTool.h"
#include "game/model/cues/Inventory.h"
#include "game/model/player/SettingsManager.h"
#include "game/model/records/vOCueCardData.h"
#include "game/model/shop/ProductProvider.h"
#include "game/model/tools/QuorvelTools.h"
#include "game/support/TestLounge.h"

#include <gmock/gmock.h>

namespace quorvel {
namespace {

using testing::ElementsAre;

// The numbers before the cues are pairs of minimum and maximum for power, spin, accuracy, time and
// precision, followed by one more value. The curve test below works within these ranges, for
// example 600 to 685 for power.
Bytes cueTable(const std::vector<BaseCueRecord>& cues) {
    return reply::CueStats(CueStatsRecord{600, 685, 0.6F, 1, 1, 20, 20, 40, 0, 1, 0.25F, cues});
}

// Listens to the case manager itself and logs each callback in heard. The members are declared
// below the constructor but built before its body runs, so lounge and heard are ready when the
// first reply arrives.
class CueModels : public testing::Test, public Tracked, public CueCaseCallback_i {
protected:
    CueModels() {
        cases.addListener(this);
        lounge.receive(cueTable({{.cueID = 1, .basePower = 20, .rarity = 1},
                                 {.cueID = 2, .rarity = 1},
                                 {.cueID = 3, .rarity = 3},
                                 {.cueID = 301, .rarity = 1}}));
    }

    void own(const std::vector<OwnedCueRecord>& cues, const std::vector<CueCardsRecord>& cards = {}) {
        lounge.receive(reply::CueInventory(cues));
        lounge.receive(reply::CueCardInventory(cards));
    }

    void peeked(std::int64_t id) { lounge.receive(reply::PeekCueCaseContentOK(PeekedCueCaseRecord{id, 16, 1})); }
    void opened(std::int64_t id, const std::vector<OpenedSlotRecord>& slotList = {}) {
        lounge.receive(reply::OpenCueCaseOK(OpenedCueCaseRecord{id, 16, 1, slotList}));
    }

    void openCueCaseOK(const CueCase& cueCase, const std::string& note) override {
        lastOpened = cueCase;
        // With an empty note the entry is "opened " with a trailing space, the form several tests
        // expect.
        heard.push_back("opened " + note);
    }
    void addedCueCaseToInventory() override { heard.emplace_back("added"); }
    void peekCueCaseContentOK(const CueCase&) override { heard.emplace_back("peeked"); }

    TestLounge lounge;
    CueCaseManager& cases = CueCaseManager::getCueCaseManager();
    ProductProvider& catalogue = ProductProvider::getProductProvider();
    Inventory& inventory = Inventory::getInventory();
    std::vector<std::string> heard;
    CueCase lastOpened;
};

// Later tables can add cues but not change known ones: cue 1 keeps its power of 20 although 3
// arrives, while cue 8 is new and gets in. Its rarity of 6 becomes Common.
TEST_F(CueModels, TheFirstReplyThatNamesABaseCueFixesIt) {
    lounge.receive(cueTable({{.cueID = 1, .basePower = 3}, {.cueID = 8, .rarity = 6}}));
    EXPECT_EQ(catalogue.getBaseCue(1)->basePower, 20);
    EXPECT_EQ(catalogue.getBaseCue(8)->cueCategory, CueCategory::Common);
    EXPECT_EQ(catalogue.getBaseCue(9), nullptr);
}

TEST_F(CueModels, TheCueListSkipsRepeatsAndStrangersAndCardRepliesAddUp) {
    // Cue 1 comes twice and keeps the level of its first entry, 4; cue 77 is not in the catalogue.
    // The cards for cue 2 do not make it an owned cue, and those for cue 1 add up to 5 + 2 = 7.
    own({{1, 4, true}, {1, 9, false}, {77, 1, false}}, {{1, 5}, {2, 5}});
    lounge.receive(reply::CueCardInventory(std::vector<CueCardsRecord>{{1, 2}}));

    ASSERT_EQ(inventory.getOwnedCues(), 1);
    EXPECT_EQ(inventory.getCue(1)->getLevel(), 4);
    EXPECT_EQ(inventory.getCue(1)->getCueCards(), 7);
}

TEST_F(CueModels, ALevelUpTakesTheCardsOnceHoweverOftenItWasAskedFor) {
    own({{1, 1, false}}, {{1, 10}});
    inventory.getCue(1)->upgradeCue();
    inventory.getCue(1)->upgradeCue();
    // Both calls send a request, and nothing is deducted yet: the cards go only when the server
    // answers.
    EXPECT_EQ(lounge.takeSent(), Sent(2, request::RequestLevelUp(1, 0)));

    // The reply raises cue 1 to level 2 for 4 cards, leaving 10 - 4 = 6. The failure that answers
    // the second request must change neither number.
    lounge.receive(reply::CueLevelUpOK(CueLevelUpRecord{1, 2, 4, 50, 0}));
    lounge.receive(reply::CueLevelUpFailed(1, 6));

    EXPECT_EQ(inventory.getCue(1)->getLevel(), 2);
    EXPECT_EQ(inventory.getCue(1)->getCueCards(), 6);
}

TEST_F(CueModels, ASacrificedCueGoesUnlessItStillHasCards) {
    own({{1, 5, false}, {2, 5, false}, {3, 5, false}}, {{3, 3}});
    // The last field names the cue given up. Cue 2 has no cards and disappears; cue 3, named by
    // the next reply, still has 3 cards and so stays, but drops from level 5 to 1.
    lounge.receive(reply::CueLevelUpOK(CueLevelUpRecord{1, 6, 0, 0, 2}));
    lounge.receive(reply::CueLevelUpOK(CueLevelUpRecord{1, 7, 0, 0, 3}));

    EXPECT_EQ(inventory.findCue(2), nullptr);
    EXPECT_EQ(inventory.getCue(3)->getLevel(), 1);
    EXPECT_EQ(inventory.getCue(3)->getCueCards(), 3);
}

TEST_F(CueModels, TheEquippedCueFallsBackStepByStep) {
    EXPECT_FALSE(inventory.hasCue(inventory.getEquippedCue()));
    EXPECT_EQ(inventory.verifyCue(42), 100120);

    std::vector<OwnedCueRecord> owned;
    // Each round adds a cue that ranks higher as the fallback: cue 3 is equipped while it is the
    // only one, then 1 takes over, then 301.
    for (const std::int64_t better : {3, 1, 301}) {
        owned.push_back({better, 1, false});
        own(owned);
        EXPECT_EQ(inventory.getEquippedCue()->getCueID(), better);
    }

    int switches = 0;
    inventory.cueSwitched.add(this, [&] { ++switches; });
    inventory.setEquippedCue(inventory.getCue(3));
    // Equipping the same cue again must not signal a switch, so the count stays at 1.
    inventory.setEquippedCue(inventory.getCue(3));
    EXPECT_EQ(switches, 1);
    EXPECT_EQ(inventory.getEquippedCue()->getCueID(), 3);
}

TEST_F(CueModels, OnlyACopiedCardCarriesTheStatistics) {
    own({{1, 1, false}}, {{1, 2}});
    const auto card = QuorvelTools::GetDataFromCueInventory(1);
    EXPECT_EQ(card->Progress, 2);
    // A card straight from the inventory has its progress but no statistics; CopyVOCueCardData
    // fills them in. Power is then half way up the range, 600 + 42.5, which is given as 642.
    EXPECT_EQ(card->Power, 0);
    EXPECT_EQ(QuorvelTools::CopyVOCueCardData(*card)->Power, 642);
    // Cue 3 is in the catalogue but not owned, so the inventory has no card for it, while the
    // product provider makes one at level 0.
    EXPECT_EQ(QuorvelTools::GetDataFromCueInventory(3), nullptr);
    EXPECT_EQ(QuorvelTools::GetCueDataFromProductProvider(3)->Level, 0);
}

TEST_F(CueModels, AnOpenedCaseNamesItsRaritiesAndBringsNewCues) {
    cases.openCueCase(50);
    opened(50, {{cueCardsSlot, 1, 4, 3, true}, {1, 2, 100}, {cueCardsSlot, 3, 4, 77, false}});

    // Only the first slot holds cards of a known cue, whose rarity is 3. The second is no card
    // slot and the third names the unknown cue 77, so both stay 0.
    EXPECT_THAT(lastOpened.m_anCardRarity, ElementsAre(3, 0, 0));
    ASSERT_EQ(inventory.getOwnedCues(), 1);
    EXPECT_EQ(inventory.getCue(3)->getCueCards(), 4);
    EXPECT_TRUE(inventory.getCue(3)->isLimitedEdition());
}

TEST_F(CueModels, AnUnknownUnclaimedCaseIsPeekedFirst) {
    lounge.receive(reply::FreeCueCaseList(std::vector<std::int64_t>{50}));
    EXPECT_EQ(lounge.takeSent(), Sent{request::PeekCueCaseContents(50)});
    // The case is held back until its contents are known. The answer then lists it and is heard as
    // "added", not as "peeked".
    EXPECT_TRUE(cases.getUnclaimedCueCases().empty());

    peeked(50);
    EXPECT_THAT(heard, ElementsAre("added"));
    EXPECT_EQ(cases.getUnclaimedCueCases().size(), 1U);
    EXPECT_FALSE(cases.isCueCaseKnown(50));
}

TEST_F(CueModels, EachOpeningRemovesExactlyOneOfSeveralEqualCases) {
    // Peeking first makes the contents known, so the three equal cases below are listed without
    // waiting for an answer.
    peeked(50);
    lounge.receive(reply::FreeCueCaseList(std::vector<std::int64_t>{50, 50, 50}));
    cases.openCueCase(50);
    opened(50);
    EXPECT_EQ(cases.getUnclaimedCueCases().size(), 2U);

    // Taking a case already removes it from the list, so its opening may not remove a second one:
    // the count goes 3, 2, 1.
    ASSERT_TRUE(cases.takeUnclaimedCueCase());
    cases.openCueCase(50);
    opened(50);
    EXPECT_EQ(cases.getUnclaimedCueCases().size(), 1U);
}

TEST_F(CueModels, AClaimedFreeCaseIsOpenedAtOnceAndCarriesItsNote) {
    lounge.receive(reply::ClaimFreeCueCaseOK(FreeCueCaseRecord{31, 3'600'000, "free"}));
    EXPECT_EQ(lounge.takeSent(), Sent{request::RequestOpenCueCase(31)});
    EXPECT_EQ(cases.getTimeForNextFreeLootCase(), Clock::utcMillis() + 3'600'000);

    opened(31);
    // The note belongs to the claimed opening only; opening the same id again must come without
    // it.
    cases.openCueCase(31);
    opened(31);
    EXPECT_THAT(heard, ElementsAre("opened free", "opened "));
}

TEST_F(CueModels, OnlyTheContentsOfACaseAskedToBeOpenedCount) {
    own({{3, 1, false}});
    const std::vector<OpenedSlotRecord> cards{{cueCardsSlot, 0, 4, 3, false}};
    // Case 60 was never asked for. Case 61 counts once although its reply comes twice, and 62 is
    // dropped because its failure arrived before its contents.
    opened(60, cards);
    cases.openCueCase(61);
    opened(61, cards);
    opened(61, cards);
    cases.openCueCase(62);
    lounge.receive(reply::OpenCueCaseFailed(62, 1));
    opened(62, cards);
    cases.openCueCase(63);
    // A new login forgets the openings still pending, so the reply for case 63 counts for nothing.
    // Of five replies with 4 cards each, only one has been credited.
    lounge.receive(reply::LoungeLoginOK(LoginRecord{}));
    opened(63, cards);

    EXPECT_THAT(heard, ElementsAre("opened "));
    EXPECT_EQ(lastOpened.m_nCueCaseID, 61);
    EXPECT_EQ(inventory.getCue(3)->getCueCards(), 4);
}

TEST_F(CueModels, AFloodOfCasesIsPeekedAFewAtATimeAndEachCaseOnce) {
    constexpr int distinct = 40;
    std::vector<std::int64_t> flood(10'000);
    for (std::size_t i = 0; i < flood.size(); ++i)
        flood[i] = 1000 + static_cast<std::int64_t>(i % distinct);
    const auto peeksAsked = [this] { return lounge.takeSent(request::PeekCueCaseContents).size(); };

    lounge.receive(reply::FreeCueCaseList(flood));
    EXPECT_EQ(peeksAsked(), CueCaseManager::maxPeeksInFlight);
    // The second flood sends no new peeks while the first ones are unanswered, but its copies
    // still count towards the total below.
    lounge.receive(reply::FreeCueCaseList(flood));
    EXPECT_EQ(peeksAsked(), 0U);

    // Each answer, good or bad, lets one more go.
    std::size_t asked = CueCaseManager::maxPeeksInFlight;
    for (int answer = 0; answer < distinct; ++answer) {
        const std::int64_t id = 1000 + answer;
        if (answer % 2 == 0)
            peeked(id);
        else
            lounge.receive(reply::PeekCueCaseContentFailed(id));
        asked += peeksAsked();
        EXPECT_LE(cases.peeksInFlight(), CueCaseManager::maxPeeksInFlight);
    }
    EXPECT_EQ(asked, std::size_t{distinct});
    // Each id appears 10,000 / 40 = 250 times per flood. Two floods and the 20 ids with a good
    // answer make 250 * 2 * 20 = 10,000 cases, yet "added" is heard once per id, not per copy.
    EXPECT_EQ(cases.getUnclaimedCueCases().size(), flood.size() / distinct * 2 * (distinct / 2));
    EXPECT_EQ(std::ranges::count(heard, "added"), distinct / 2);

    // Named once more, the cases that failed wait; a fresh login asks for them again.
    lounge.receive(reply::FreeCueCaseList(std::vector<std::int64_t>{1001, 1003}));
    EXPECT_EQ(peeksAsked(), 0U);
    lounge.receive(reply::LoungeLoginOK(LoginRecord{}));
    lounge.receive(reply::FreeCueCaseList(std::vector<std::int64_t>{1001, 1003, 1001}));
    EXPECT_EQ(peeksAsked(), 2U);
}

TEST_F(CueModels, PeeksWhoseAnswersAreLostGiveWayToTheCasesBehindThem) {
    // Taking the requests also removes them from the lounge, so each call returns only the ids
    // asked for since the one before.
    const auto peeksAsked = [this] {
        std::vector<std::int64_t> ids;
        for (const auto& [id] : lounge.takeSent(request::PeekCueCaseContents))
            ids.push_back(id);
        return ids;
    };
    lounge.receive(reply::FreeCueCaseList(std::vector<std::int64_t>{2001, 2002, 2003, 2004, 2005}));
    EXPECT_THAT(peeksAsked(), ElementsAre(2001, 2002, 2003, 2004));

    // Stops one second short of the wait. Four peeks are out, which is the limit, so the new case
    // 2006 has to queue behind 2005.
    Scheduler::stepSeconds(CueCaseManager::peekAnswerWaitMs / 1000 - 1);
    lounge.receive(reply::AddUnclaimedCueCase(2006));
    EXPECT_THAT(peeksAsked(), ElementsAre()) << "the answers may still come";

    // Now the wait is over: the four unanswered peeks free their places, and the two queued cases
    // go out together.
    Scheduler::stepSeconds(2);
    EXPECT_THAT(peeksAsked(), ElementsAre(2005, 2006));
    EXPECT_EQ(cases.peeksInFlight(), 2U);

    // A late answer still brings its case; the cases given up on are not asked for again.
    peeked(2002);
    peeked(2006);
    EXPECT_EQ(cases.getUnclaimedCueCases().size(), 2U);
    EXPECT_THAT(peeksAsked(), ElementsAre());
    // Case 2005 is never answered either; its place must come free by time alone, or the count
    // would stay at 1.
    Scheduler::stepSeconds(CueCaseManager::peekAnswerWaitMs / 1000 + 1);
    EXPECT_THAT(peeksAsked(), ElementsAre());
    EXPECT_EQ(cases.peeksInFlight(), 0U);
}

TEST_F(CueModels, TheCurvesClimbInStaggeredStepsToTheirMaximum) {
    const CueStatTool& curves = CueStatTool::getCueStatTool();
    // A level below zero still gives a valid power, here half of the range. Levels beyond the top
    // stop at 685, and a third argument of 0 holds the power at the minimum even at level 25.
    EXPECT_EQ(curves.getPower(-3, 0, 25), 642);
    EXPECT_EQ(curves.getPower(10, 2, 20), 685);
    EXPECT_EQ(curves.getPower(30, 9, 20), 685);
    EXPECT_EQ(curves.getPower(25, 5, 0), 600);

    // At rarity 1 a step is a quarter of the range.
    EXPECT_FLOAT_EQ(curves.getSpin(2, 1, 20), 0.9F);
    // The statistics climb at different levels: at level 2 accuracy has reached half of 1 to 20,
    // which is 10.5, while precision is only at its first quarter at level 3.
    EXPECT_FLOAT_EQ(curves.getAccuracy(2, 1, 20), 10.5F);
    EXPECT_FLOAT_EQ(curves.getTime(3, 1, 20), 30);
    EXPECT_FLOAT_EQ(curves.getPrecision(3, 1, 20), 0.25F);
    EXPECT_FLOAT_EQ(curves.getPrecision(4, 1, 20), 0.5F);
}

TEST(CueStatTool, BarsRoundHalvesToEvenAndShowNineForAnEmptyRange) {
    CueStatTool curves;
    // No ranges are set yet, so minimum equals maximum; the bar shows 9 instead of dividing by
    // zero.
    EXPECT_EQ(curves.getVisualSpin(0.5F), 9);

    curves.setBaseStats(600, 685, 0, 1, 0, 1, 0, 1, 0, 1, 0);
    EXPECT_EQ(curves.getVisualPower(685), 99);
    // Half of 5 is 2.5 and rounds down to 2, while half of 7 is 3.5 and rounds up to 4: ties go to
    // the even number.
    EXPECT_EQ(curves.convertToVisualSpin(0.5F, 0, 5), 2);
    EXPECT_EQ(curves.convertToVisualSpin(0.5F, 0, 7), 4);
}

} // namespace
} // namespace quorvel
