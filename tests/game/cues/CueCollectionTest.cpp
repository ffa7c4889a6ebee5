/*
 * Tests what the game derives from a player's cues: badges after a case, the cues suggested for a
 * gated wager, and the booster list with its progress bars. The tests about owned cues first call
 * own(), which fills the catalogue and then the shared inventory, and adjust levels or card counts
 * from there. The functions under test read that inventory themselves, so its state at the moment
 * of the call decides the result. Badges are also kept in the preferences, which the tests read
 * and write directly to play through a restart.
 */
#include "game/cues/BreadcrumbCuesModule.h"
#include "game/cues/booster/BoosterCardView.h"
#include "game/model/cues/Inventory.h"
#include "game/model/records/vOCueCardData.h"
#include "game/model/records/vOGatedWagerData.h"
#include "game/model/shop/ProductProvider.h"
#include "game/network/MessagePropegator2.h"
#include "game/rooms/dialogs/BoosterDialogView.h"
#include "game/rooms/gated/GatedWagersDialogView.h"
#include "game/support/SampleRooms.h"
#include "platform/Preferences.h"

#include <gmock/gmock.h>

namespace quorvel {
namespace {

struct OwnedCue {
    std::int64_t id;
    std::uint8_t rarity;
    int level;
    int cards;
};

/// A catalogue of these cues, all owned as given, and two more of each rarity that are not.
void own(const std::vector<OwnedCue>& cues) {
    // The result is not used; the call comes first so that the provider is there when the stats
    // arrive.
    ProductProvider::getProductProvider();
    CueStatsRecord stats;
    for (const OwnedCue& cue : cues)
        stats.cues.push_back({.cueID = cue.id, .family = 1, .rarity = cue.rarity});
    // These get the ids 901 to 905, the last digit being the rarity. They are in the catalogue but
    // never added to the inventory, so they can be suggested as cues still to be won.
    for (std::uint8_t rarity = 1; rarity <= 5; ++rarity)
        stats.cues.push_back({.cueID = 900 + rarity, .family = 1, .rarity = rarity});
    MessagePropegator2::CueStats(stats);
    Inventory& inventory = Inventory::getInventory();
    // Runs after the stats, so that each cue is in the catalogue by the time it is added to the
    // inventory.
    for (const OwnedCue& cue : cues) {
        inventory.addCue(cue.id, cue.cards);
        inventory.getCue(cue.id)->setLevel(cue.level);
    }
}

// The inventory takes a change and not a total, so the difference is passed: going from 3 cards to
// 10 hands over 7, and from 10 to 3 hands over -7. The cue must already be owned.
void setCards(std::int64_t id, int cards) {
    const InventoryCuePtr cue = Inventory::getInventory().getCue(id);
    cue->updateCueCards(cards - cue->getCueCards());
}

// Depends on the cue's present level, so set the level before asking. The tests count from this
// value instead of fixing the numbers of the level table.
int need(std::int64_t id) {
    return Inventory::getInventory().getCue(id)->getCueCardsNeeded();
}

std::vector<std::int64_t> idsOf(const RecordList<vOCueCardData>& cards) {
    std::vector<std::int64_t> ids;
    for (const auto& card : cards)
        ids.push_back(card->Id);
    return ids;
}

TEST(CueBadges, ACaseRaisesABadgeOnlyForCuesItMakesReadyToLevelUp) {
    // Viper short of cards, Pirate ready already, Ninja at its highest level, Dart Frog short by one.
    own({{1, 1, 2, 0}, {103, 3, 4, 0}, {101, 1, 5, 0}, {2, 2, 3, 0}});
    setCards(103, need(103) + 1);
    BreadcrumbCuesModule badges;
    badges.Initialize(nullptr);
    // Takes the snapshot that later cases are compared with. Cue 103 has enough cards by now, so
    // it counts as ready before the case.
    badges.GhostEvaluateBreadCrumbs();

    setCards(1, need(1) + 1);
    setCards(103, need(103) + 5);
    setCards(101, 500);
    // Exactly the needed number raises no badge, whereas cue 1 above has one card more and gets
    // one.
    setCards(2, need(2));
    // Cue 1 is listed twice, as two slots of one case may hold it, and must still give a single
    // badge.
    badges.AfterLootboxClaim({1, 1, 103, 101, 2});

    ASSERT_EQ(badges.pendingBadges().size(), 1U);
    EXPECT_EQ(badges.pendingBadges().front().second, 1);
    // The stored key joins the cue, its level and the cards it needs; the badge's value follows
    // the colon.
    EXPECT_EQ(Preferences::getString(BreadcrumbCuesModule::storeKey), fmt::format("1_2_{}:1", need(1)));
    // Cues that the login's snapshot saw are not new.
    EXPECT_TRUE(badges.GetNewCards().empty());
}

TEST(CueBadges, WithoutASnapshotAtLoginTheFirstCaseLabelsOwnedCuesNew) {
    own({{1, 1, 2, 0}});
    BreadcrumbCuesModule badges;
    badges.Initialize(nullptr);
    // Ready to level up, but there is no snapshot to show that the case made it so. The cue is
    // labelled new instead, under its id as text.
    setCards(1, need(1) + 1);
    badges.AfterLootboxClaim({1});
    EXPECT_TRUE(badges.pendingBadges().empty());
    EXPECT_EQ(badges.GetNewCards().count("1"), 1U);
}

TEST(CueBadges, StoredBadgesComeBackAfterARestartAndGoOnceHandedToTheList) {
    own({{1, 1, 2, 0}});
    // Written before Initialize(), which reads it. Of the three entries only the first can be
    // used: the second has no value and the third has one that is not a number.
    Preferences::setString(BreadcrumbCuesModule::storeKey, "1_2_10:1,broken,7_1_1:x");
    BreadcrumbCuesModule badges;
    badges.Initialize(nullptr);
    ASSERT_EQ(badges.pendingBadges().size(), 1U);
    EXPECT_EQ(badges.pendingBadges().front().first, "1_2_10");

    // Handing the badges over empties the stored text as well, so that another restart does not
    // bring them back.
    badges.EvaluateBreadCrumbs(false);
    EXPECT_TRUE(badges.pendingBadges().empty());
    EXPECT_EQ(Preferences::getString(BreadcrumbCuesModule::storeKey), "");
}

// Ids without a short name, such as 102 and 999, give empty text.
TEST(CueBadges, ShortNamesComeFromTheInternalNames) {
    EXPECT_EQ(BreadcrumbCuesModule::GetCardName(1), "Viper");
    EXPECT_EQ(BreadcrumbCuesModule::GetCardName(6), "Blue Ring Octopus");
    EXPECT_EQ(BreadcrumbCuesModule::GetCardName(106), "Knight Lance");
    EXPECT_EQ(BreadcrumbCuesModule::GetCardName(301), "Default");
    EXPECT_EQ(BreadcrumbCuesModule::GetCardName(102), "");
    EXPECT_EQ(BreadcrumbCuesModule::GetCardName(999), "");
}

TEST(GatedWagers, AGateOfTwelveOffersTwoCuesOfRareAndUp) {
    // Cue 2 has the highest level and the most cards here, but its rarity of 2 is under the 3 that
    // a gate of 12 asks for, so it must not be suggested.
    own({{1, 1, 5, 0}, {3, 3, 8, 12}, {4, 4, 8, 30}, {6, 5, 4, 0}, {2, 2, 9, 50}});
    vOGatedWagerData gate;
    gate.RequiredCueLevel = 12;
    EXPECT_THAT(idsOf(GatedWagersDialogView::suggestions(gate)), testing::ElementsAre(4, 3));
    // The call also writes the rarity it worked out into the gate, which is why the gate is not
    // const.
    EXPECT_EQ(gate.RequiredRarity, 3);

    // With one owned cue that passes, the lowest eligible rarity that is not owned makes up the pair.
    gate.RequiredCueLevel = 21;
    // Cue 6 is the owned one that passes. The place left over goes to 905, the unowned cue of
    // rarity 5 from own().
    EXPECT_THAT(idsOf(GatedWagersDialogView::suggestions(gate)), testing::ElementsAre(6, 905));
}

TEST(GatedWagers, BothStakesComeFromTheTopTwoWagersAndOneWagerOffersNoStepDown) {
    vOGatedWagerData gate;
    // Of 100, 200 and 500 the top two are used: 500 is the gated stake and 200 the step down. With
    // a single wager there is nothing to step down to, and the result is false.
    EXPECT_TRUE(GatedWagersDialogView::fillAmounts(gate, *SampleRoom{.wagers = {100, 200, 500}}.record()));
    EXPECT_EQ(std::pair(gate.NormalWagerAmount, gate.HighestGatedWagerAmount), std::pair(200, 500));
    EXPECT_TRUE(GatedWagersDialogView::fillAmounts(gate, *SampleRoom{.wagers = {300, 700}}.record()));
    EXPECT_EQ(std::pair(gate.NormalWagerAmount, gate.HighestGatedWagerAmount), std::pair(300, 700));
    EXPECT_FALSE(GatedWagersDialogView::fillAmounts(gate, *SampleRoom{.wagers = {900}}.record()));
    // Level 10 still belongs to rarity 2, and level 0 gives the lowest rarity, 1, not 0.
    EXPECT_EQ(GatedWagersDialogView::GetRarityFromLevel(10), 2);
    EXPECT_EQ(GatedWagersDialogView::GetRarityFromLevel(0), 1);
}

TEST(Boosters, ACuesLowerEntriesGoOnceAHigherOneIsWithinReach) {
    own({{203, 3, 7, 0}, {3, 3, 5, 0}});
    const auto entry = [](std::int64_t cue, int level) {
        return std::make_shared<vOBoosterData>(vOBoosterData{cue, level, 2});
    };
    struct Case {
        int level;
        std::vector<int> minimums;
        std::vector<int> kept;
    };
    // At level 3 the entry for 5 is out of reach, so the one for 1 stays. At 7 the 5 is reached
    // and replaces the 1, while the 10 stays as the next goal. Being exactly at the minimum counts
    // as reached, and of two equal entries neither is the lower, so both stay.
    for (const Case& row : std::vector<Case>{{3, {1, 5, 10}, {1, 5, 10}},
                                             {7, {1, 5, 10}, {5, 10}},
                                             {12, {1, 5, 10}, {10}},
                                             {5, {1, 5}, {5}},
                                             {5, {5, 5}, {5, 5}}}) {
        // The level is read from the shared inventory, so it has to be set before entriesFor() is
        // called.
        Inventory::getInventory().getCue(203)->setLevel(row.level);
        std::vector<std::shared_ptr<vOBoosterData>> boosters;
        for (const int minimum : row.minimums)
            boosters.push_back(entry(203, minimum));
        std::vector<int> kept;
        for (const auto& listed : BoosterDialogView::entriesFor(boosters))
            kept.push_back(listed.BoosterData->m_nMinRequiredCueLevel);
        EXPECT_EQ(kept, row.kept) << "at level " << row.level;
    }
    // Unknown cues are left out; the one nearest to its next level comes first.
    setCards(203, need(203) - 2);
    // Cue 203 is still at level 5 from the last row and two cards short of the next. Five entries
    // go in and three come out: the unknown cue goes and just one more, so the two entries of 203
    // with a minimum of 1 are not both dropped.
    const auto listed =
        BoosterDialogView::entriesFor({entry(203, 1), entry(203, 5), entry(3, 1), entry(77777, 1), entry(203, 1)});
    ASSERT_EQ(listed.size(), 3U);
    EXPECT_EQ(listed.front().BoosterData->m_nCueID, 203);
}

TEST(Boosters, TheBarsShowTheRoomsProgressNowAfterAMatchAndAfterABoostedMatch) {
    struct Case {
        int progress;
        int requirement;
        int perMatch;
        float factor;
        bool inUse;
        int required;
        BoosterCardView::Bars bars;
    };
    // Each bar is a share of the requirement, cut to a whole percentage: 21 of 1000 gives 0.02.
    // The boosted bar multiplies what a match gives by the factor, so the first row has (0 + 2 x
    // 1.5) / 10 = 0.3. Progress of 1 in 1000 still shows as 0.01, and -1 means that there is no
    // boosted bar.
    for (const Case& row : std::vector<Case>{
             {0, 10, 2, 1.5F, false, 1, {0, 0.2F, 0.3F}},
             {29, 100, 0, 1, false, 1, {0.29F, 0.29F, 0.29F}},
             {1, 1000, 20, 2, false, 1, {0.01F, 0.02F, 0.04F}},
             {4, 10, 2, 3, true, 5, {0.4F, 0.6F, 1}},
             // The cue in use below the level shows no boost.
             {4, 10, 2, 3, true, 10, {0.4F, 0.6F, -1}},
         }) {
        const auto location = SampleRoom{}.record();
        // A reference into the room's record, so the assignment below changes the room that
        // barsFor() reads. Progression is set afterwards, because assigning a new reward would
        // replace it.
        RoomReward& reward = location->CurrentRoom->getReward();
        reward = RoomReward(row.requirement, 61, 0, 2, 0, 3'600'000, 1, 2, 1, {});
        reward.setProgression(row.progress);
        location->CurrentWager = Wager(100, 1, 10, row.perMatch, 6, {});
        // The last argument, 7, is the cue's level: it passes a required level of 5 and fails one
        // of 10, which is what sets the last two rows apart.
        const BoosterCardView::Bars bars =
            BoosterCardView::barsFor(*location, vOBoosterData{203, row.required, row.factor}, row.inUse, 7);
        EXPECT_FLOAT_EQ(bars.now, row.bars.now) << row.progress << " of " << row.requirement;
        EXPECT_FLOAT_EQ(bars.afterMatch, row.bars.afterMatch) << row.progress << " of " << row.requirement;
        EXPECT_FLOAT_EQ(bars.boosted, row.bars.boosted) << row.progress << " of " << row.requirement;
    }
}

} // namespace
} // namespace quorvel
