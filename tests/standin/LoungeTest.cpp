/*
 * Drives the lounge as a client sees it: rooms, shop, cue cases, games against the computer, cues,
 * level rewards, the tutorial and names. Server commands set up the player, requests go out
 * through ann, and the replies are taken from its inbox, where reading one with one or take also
 * removes it, so that a later look at the ids shows what is left. Several tests check the exact
 * order of the replies, because the client applies them as they come. The content and the level
 * rewards are also used directly, without a server, where a test needs their tables. The fixture's
 * last check catches gold or gems that one side counted and the other did not.
 */
#include "LoungeFixture.h"

#include "base/Clock.h"
#include "base/Strings.h"
#include "standin/model/Content.h"

#include <map>

namespace standin {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using tindral::Clock;

TEST_F(LoungeTest, ContentHasTheShapeThatTheClientReliesOn) {
    ann.logIn();
    const auto [time, rooms] = ann.take(reply::RoomList);
    // An exact match works because the clock stands still between the login and this line; time
    // passes here when a test moves it.
    EXPECT_EQ(time, Clock::utcMillis());
    // Room id, decoration hint and unlocking division are compared as one list, so the order of
    // the rooms is checked along with their values.
    std::vector<std::tuple<Id, Id, Id>> layout;
    std::set<Id> cases;
    for (const RoomRecord& room : rooms) {
        layout.emplace_back(room.roomID, room.decorationHint, room.divisionUnlockRequirement);
        EXPECT_TRUE(room.startTime < time && time < room.endTime);
        for (const RoomRewardRecord& reward : room.rewards)
            cases.insert(reward.lootboxID);
    }
    EXPECT_EQ(
        layout,
        (decltype(layout){
            {4, -1, 0}, {3, -2, 0}, {5, 0, 0}, {6, 0, 2}, {7, 0, 3}, {8, 0, 4}, {9, 0, 5}, {10, 0, 7}, {1013, 1, 4}}));
    // The season's room comes last and takes the same wagers as the sixth room, id 8, which also
    // unlocks in division 4.
    EXPECT_EQ(rooms.back().wagers, rooms.at(5).wagers);

    const DivisionListRecord league = ann.one(reply::DivisionList);
    ASSERT_EQ(league.divisions.size(), 11U);
    EXPECT_TRUE(league.remainingTimeOnCurrentCycle > 0 && league.remainingTimeOnCurrentCycle <= league.cycleLength);
    for (const DivisionRecord& division : league.divisions) {
        EXPECT_EQ(division.type == 2, division.id >= 6);
        // The set already holds the cases of the rooms, so a division's free case may be neither a
        // room's nor another division's.
        EXPECT_TRUE(cases.insert(division.freeCueCaseID).second) << "only one division would learn of this case";
        const auto [gold, gems, cueCase] = division.promotionReward;
        // Each comparison counts as 0 or 1, so the sum is the number of kinds of reward that the
        // promotion gives.
        EXPECT_LE((gold > 0) + (gems > 0) + (cueCase > 0), 1) << "the client credits only one";
    }
    // Each id gathered above, from rooms and divisions alike, must name a case that the server can
    // show.
    for (const Id id : cases) {
        ann.send(request::PeekCueCaseContents(id));
        EXPECT_EQ(ann.one(reply::PeekCueCaseContentOK).cueCaseID, id);
    }
}

TEST_F(LoungeTest, EveryCaseOfTheShopHasItsOwnCoverAndACaseOfThatCover) {
    ann.logIn();
    std::set<std::int32_t> covers;
    std::set<Id> cases;
    for (const ShopOfferRecord& offer : ann.one(reply::AddShopOffers)) {
        // A negative case id marks an offer that sells no case, such as gems.
        if (offer.cueCaseID < 0)
            continue;
        EXPECT_TRUE(covers.insert(offer.cover).second) << "offer " << offer.shopOfferID << " shares its cover";
        EXPECT_TRUE(cases.insert(offer.cueCaseID).second) << "offer " << offer.shopOfferID << " shares its case";
        // The cover on the offer and the cover of the case behind it come from separate replies
        // and must agree, or the player would buy one picture and get another.
        ann.send(request::PeekCueCaseContents(offer.cueCaseID));
        EXPECT_EQ(ann.one(reply::PeekCueCaseContentOK).cover, offer.cover) << "offer " << offer.shopOfferID;
    }
    EXPECT_GE(cases.size(), 8U);
}

TEST_F(LoungeTest, RefusalsChangeNothing) {
    begin({"set gold 60", "set gems 1"});
    // Each request stands beside the one reply it must bring, reason number included. The wallet
    // is kept small on purpose: room 5 takes a stake of 100 in other tests here, but not from a
    // player with 60 gold. The last two receipts are well formed and each has one wrong field: the
    // first names another product, the second another transaction than the request.
    const std::vector<std::pair<Bytes, Bytes>> refusals{
        {request::RequestUserProfile(77), reply::UserProfileFailed(77)},
        {request::RequestQuickPlay(99, {50}, 301), reply::QuickPlayDenied(1)},
        {request::RequestQuickPlay(5, {51}, 301), reply::QuickPlayDenied(2)},
        {request::RequestQuickPlay(5, {50, 100}, 301), reply::QuickPlayDenied(2)},
        {request::RequestQuickPlay(6, {250}, 301), reply::QuickPlayDenied(4)},
        {request::RequestBotGameStart(99, 50), reply::BotGameStartDenied(1)},
        {request::RequestBotGameStart(5, -50), reply::BotGameStartDenied(2)},
        {request::RequestBotGameStart(5, 100), reply::BotGameStartDenied(2)},
        {request::RequestBotGameStart(1013, 5000), reply::BotGameStartDenied(3)},
        {request::RequestBotGameStart(1014, 5000), reply::BotGameStartDenied(1)},
        {request::PeekCueCaseContents(9999), reply::PeekCueCaseContentFailed(9999)},
        {request::RequestOpenCueCase(9999), reply::OpenCueCaseFailed(9999, 1)},
        {request::RequestOpenCueCase(301), reply::OpenCueCaseFailed(301, 2)},
        {request::RequestLevelUp(2, 0), reply::CueLevelUpFailed(2, 1)},
        {request::RequestLevelUp(9999, 0), reply::CueLevelUpFailed(9999, 2)},
        {request::RequestLevelUp(1, 0), reply::CueLevelUpFailed(1, 6)},
        {request::RequestUnlockNextRoomCueCase(5), reply::UnlockNextRoomCueCaseFailed(5)},
        {request::BuyQuickGold(101, 1), reply::QuickBuyGoldFailed(101, 1, 1)},
        {request::BuyQuickGold(-500, -4), reply::QuickBuyGoldFailed(-500, -4, 1)},
        {request::BuyQuickGold(101, 2), reply::QuickBuyGoldFailed(101, 2, 2)},
        {request::GetChallengerLeaderboard(0, 50), reply::ChallengerLeaderboardFailed(0)},
        {request::GetMasterLeaderboard(12, 1, 1, 50), reply::MasterLeaderboardFailed(12)},
        {request::BuyShopOffer(1000, "", "", ""), reply::BuyShopOfferFailed(1000, 2)},
        {request::BuyShopOffer(9999, "", "", ""), reply::BuyShopOfferFailed(9999, 1)},
        // A real-money offer needs a receipt of our store for its own product and transaction.
        {request::BuyShopOffer(1021, "", "", ""), reply::BuyShopOfferFailed(1021, 4)},
        {request::BuyShopOffer(1021, "TindralStore", "TS-1", "not json"), reply::BuyShopOfferFailed(1021, 4)},
        {request::BuyShopOffer(1021, "TindralStore", "TS-1",
                               R"({"product":"tindral_gem_pack_001","transaction":"TS-1"})"),
         reply::BuyShopOfferFailed(1021, 4)},
        {request::BuyShopOffer(1021, "TindralStore", "TS-2",
                               R"({"product":"tindral_gem_pack_002","transaction":"TS-1"})"),
         reply::BuyShopOfferFailed(1021, 4)}};
    for (const auto& [asked, answer] : refusals) {
        ann.send(asked);
        // Taking the whole inbox and leaving it empty means that a request which brings a second
        // message fails here, and that no reply is carried over to the next row.
        EXPECT_THAT(std::exchange(ann.inbox, {}), ElementsAre(answer)) << "request " << *messageId(asked);
    }
    EXPECT_EQ(ann.gold, 60);
}

TEST_F(LoungeTest, AStoreTransactionIsGrantedOnceAndSeenAgainAsProcessed) {
    begin({"set gems 0"});
    const std::string payload = R"({"product":"tindral_gem_pack_002","transaction":"TS-7"})";
    ann.send(request::BuyShopOffer(1021, "TindralStore", "TS-7", payload));
    // The offer brings 500 gems and no case, which the -1 stands for.
    EXPECT_THAT(ann.take(reply::BuyShopOfferOK), (std::tuple<Id, Id, std::int32_t, std::int32_t>{1021, -1, 500, 0}));
    ann.inbox.clear();
    ann.send(request::BuyShopOffer(1021, "TindralStore", "TS-7", payload));
    // The same receipt is still valid, so the refusal has a reason of its own, 5, where a bad
    // receipt gets 4.
    EXPECT_THAT(std::exchange(ann.inbox, {}), ElementsAre(reply::BuyShopOfferFailed(1021, 5)));
    EXPECT_EQ(ann.gems, 500);
}

TEST_F(LoungeTest, CommandsRefuseDropOrDelayOneRequest) {
    // Each command is spent on one request, in the order given: the first attempt is refused with
    // reason 3, the second gets no answer, and the third is held for 2,000 ms.
    begin({"refuse 185 3", "drop 185", "delay 185 2000"});
    for (int attempt = 0; attempt < 3; ++attempt)
        ann.send(request::RequestBotGameStart(5, 50));
    wait(1.5);
    // Half a second before the delay ends, the refusal is still the only answer.
    EXPECT_THAT(ann.inbox, ElementsAre(reply::BotGameStartDenied(3)));
    wait(0.5);
    // The refusal, 320, is still in the inbox; after it come the wallet message and the start of
    // the third game.
    EXPECT_THAT(ann.ids(), ElementsAre(320, 215, 323));
}

TEST_F(LoungeTest, CommandLosesTheNextSuchReplyAlone) {
    begin({"lose 240"});
    ann.send(request::RequestQuickPlay(5, {50, 100}, 301));
    ann.send(request::CancelQuickPlay(5));
    ann.send(request::RequestQuickPlay(5, {50, 100}, 301));
    ann.send(request::CancelQuickPlay(5));
    // Two searches are cancelled but one result arrives: the first was lost, and the command does
    // not touch the second.
    EXPECT_THAT(std::exchange(ann.inbox, {}), ElementsAre(reply::CancelQuickPlayResult(true)));
}

TEST_F(LoungeTest, ComputerGameTakesTheStakeAndPaysOnce) {
    begin();
    // A search that is cancelled must cost nothing, which the gold after the next game shows.
    ann.send(request::RequestQuickPlay(5, {50, 100}, 301));
    ann.send(request::CancelQuickPlay(5));
    EXPECT_TRUE(ann.one(reply::CancelQuickPlayResult));

    playComputer(5, 100, false);
    EXPECT_THAT(ann.ids(), IsEmpty());
    // The player began with 2,500 gold and lost the stake of 100. The loss brings no message, as
    // the stake was already taken at the start of the game.
    EXPECT_EQ(ann.gold, 2400);
    playComputer(5, 100, true);
    EXPECT_THAT(ann.ids(), ElementsAre(215, 300, 319));
    // 2,400 less the stake of 100, plus the 190 that a win pays.
    EXPECT_EQ(ann.gold, 2490);

    ann.inbox.clear();
    // No game is under way any more, so this second result is answered with the earlier winnings
    // and pays nothing.
    ann.send(request::BotGameCompleted(true, -1, 5, 3, 301));
    EXPECT_THAT(ann.inbox, ElementsAre(reply::TotalGoldWon(190)));
    playComputer(4, 50, true);
    // A won game of 50 in room 4 leaves the player 100 gold richer, where one of 100 in room 5
    // leaves 90.
    EXPECT_EQ(ann.gold, 2590);

    ann.send(request::SetAvatar(7));
    ann.send(request::RequestUserProfile(ann.id));
    const UserProfileRecord profile = ann.one(reply::UserProfile);
    // Three games of 5 make the 15, so the repeated result above was not counted; the last number,
    // 3, is not summed.
    EXPECT_EQ(profile.eightBall, (GameStatsRecord{2, 1, 2, 15, 3}));
    EXPECT_EQ(profile.avatarID, 7);
}

TEST_F(LoungeTest, AComputerGameCountsForTheGameOfItsRoom) {
    constexpr Id nineBallRoom = 7;
    constexpr Id eightBallRoom = 5;
    // Room 7 opens in division 3, so the player is put there first, with gold enough for both
    // stakes.
    begin({"set division 3", "set gold 20000"});
    playComputer(nineBallRoom, 1000, true);
    playComputer(eightBallRoom, 50, false);

    ann.send(request::RequestUserProfile(ann.id));
    const UserProfileRecord profile = ann.one(reply::UserProfile);
    // One win in room 7 and one loss in room 5 must land in separate records; a mix-up would show
    // a win and a loss in the same one.
    EXPECT_EQ(profile.nineBall, (GameStatsRecord{1, 0, 1, 5, 3}));
    EXPECT_EQ(profile.eightBall, (GameStatsRecord{0, 1, 0, 5, 3}));
}

TEST_F(LoungeTest, TheSeasonRoomIsThatOfTheSeasonUnderWayAndKeepsTheGamesBegunInIt) {
    constexpr Millis day = Millis{24} * 60 * 60 * 1000;
    // Three rewards of two hours each make one round of six hours.
    constexpr Millis rotation = 3 * 2 * 60 * 60 * 1000;
    const Millis newYear = Clock::utcMillis();
    begin({"preset veteran"});
    RoomRecord room;
    // Logs in afresh on each call, since the list of rooms comes with the login, and leaves the
    // season's room in room for the checks of its rewards.
    const auto seasonRoom = [&] {
        ann.logIn();
        room = std::get<1>(ann.take(reply::RoomList)).back();
        const RoomProgressRecord progress = ann.one(reply::UserRoomRewardProgression).back();
        EXPECT_EQ(progress.roomID, room.roomID);
        // As the client counts them, from the room's opening.
        EXPECT_EQ(progress.rotationCounter, (Clock::utcMillis() - room.startTime) / rotation);
        return std::tuple(room.roomID, room.decorationHint, room.startTime, room.endTime);
    };
    // The thirteenth season since 5 January 2026, of the first theme.
    EXPECT_EQ(seasonRoom(), std::tuple(1013, 1, newYear - 25 * day, newYear + 3 * day));

    // The game is started by hand, not with playComputer, because the season has to end between
    // its start and its result.
    ann.send(request::RequestBotGameStart(1013, 100'000));
    ann.take(reply::BotGameStartOK);
    ann.inbox.clear();
    // The first season ends exactly here, three days on, so the result below arrives when room
    // 1014 is already open.
    Clock::advance(3 * 24 * 60 * minute);
    ann.send(request::BotGameCompleted(true, -1, 5, 3, 301));
    EXPECT_EQ(ann.one(reply::UserRoomRewardProgression).at(0).roomID, 1013) << "booked in the season it began in";

    // Each theme's room rotates the cases of its own cues: dragons, dinosaurs, then venomous creatures.
    const std::map<int, std::uint8_t> coverOfTheme{{1, 5}, {2, 6}, {3, 1}};
    // The hint goes back to 1 after 3, while the room ids go on counting.
    for (const auto& [id, hint] : {std::pair{1014, 2}, {1015, 3}, {1016, 1}}) {
        // Season follows season without a gap: 1014 opens after 3 days, 1015 after 31 and 1016
        // after 59.
        const Millis opens = newYear + 3 * day + (id - 1014) * 28 * day;
        EXPECT_EQ(seasonRoom(), std::tuple(id, hint, opens, opens + 28 * day));
        for (const RoomRewardRecord& reward : room.rewards)
            EXPECT_EQ(reward.cover, coverOfTheme.at(hint)) << "room " << id << " reward " << reward.roomRewardID;
        // Lands on the very opening of the next season, where the old room must already be gone.
        Clock::advance(28 * 24 * 60 * minute);
    }
}

TEST_F(LoungeTest, FullRoomBarGivesItsCaseAndGemsStartTheNextRewardEarly) {
    // The bar holds 100 at most, and the win below is worth more than the 10 points still missing.
    begin({"give progress 5 90"});
    playComputer(5, 50, true);
    EXPECT_THAT(ann.ids(), ElementsAre(215, 300, 300, 307, 319));
    // The two messages are read in the order they came: first the full bar, then the same bar
    // marked as collected. The client needs both to show the bar fill up before the case appears.
    const RoomProgressRecord full = ann.one(reply::UserRoomRewardProgression).at(0);
    const RoomProgressRecord collected = ann.one(reply::UserRoomRewardProgression).at(0);
    EXPECT_TRUE(full.progression == 100 && !full.collected);
    EXPECT_TRUE(collected.progression == 100 && collected.collected);

    const Id cueCase = ann.one(reply::AddUnclaimedCueCase);
    // Opened twice on purpose: the first gives the cards, 309, and the second fails, 308, as the
    // case is used up.
    ann.send(request::RequestOpenCueCase(cueCase));
    ann.send(request::RequestOpenCueCase(cueCase));
    EXPECT_THAT(ann.ids(), ElementsAre(215, 319, 309, 308));
    playComputer(5, 50, true);
    // A bar that has been collected gives no second case, however often the player wins.
    EXPECT_THAT(ann.ids(), ElementsAre(215, 300, 319));

    ann.inbox.clear();
    // The reward's hour has 13 minutes left, so the next one has to be bought with gems to begin
    // now.
    Clock::advance(47 * minute);
    ann.send(request::RequestUnlockNextRoomCueCase(5));
    EXPECT_EQ(ann.take(reply::UnlockNextRoomCueCaseOK), std::tuple(5, 3));
    const RoomProgressRecord next = ann.one(reply::UserRoomRewardProgression).at(0);
    EXPECT_TRUE(next.roomRewardID != full.roomRewardID && next.progression == 0 && !next.collected);

    // Progress made early still counts in the reward's own hour, and not after it.
    playComputer(5, 50, true);
    // The first step ends 87 minutes after the start, within the hour of the reward begun early,
    // where the win's 25 points still count. The second ends at 127 minutes, in the hour after it,
    // where the bar starts from 0.
    for (const int points : {25, 0}) {
        Clock::advance(40 * minute);
        ann.logIn();
        EXPECT_EQ(ann.one(reply::UserRoomRewardProgression).at(2).progression, points);
    }
}

TEST_F(LoungeTest, FreeCaseComesOnATimerAndItsCardsAreKept) {
    begin();
    ann.send(request::ClaimFreeCueCase());
    const FreeCueCaseRecord claim = ann.one(reply::ClaimFreeCueCaseOK);
    ann.send(request::RequestOpenCueCase(claim.cueCaseID));
    const OpenedSlotRecord cards = ann.one(reply::OpenCueCaseOK).slotList.back();
    Clock::advance(minute);
    ann.send(request::ClaimFreeCueCase());
    // The failed claim tells the time left, which is one minute, 60,000 ms, less than the
    // successful claim announced.
    EXPECT_EQ(ann.one(reply::ClaimFreeCueCaseFailed), claim.timeTillNextFreeCueCase - 60'000);
    EXPECT_EQ(ann.gold, get("gold"));

    ann.logIn();
    // The inventory sent at a new login comes from the server's own record, so the cards were
    // stored and not just shown.
    EXPECT_THAT(ann.one(reply::CueCardInventory), Contains(CueCardsRecord{cards.cueID, cards.amount}));
}

TEST_F(LoungeTest, NoCaseGivesCardsOfTheDefaultCueAndEachSlotDrawsACueOfItsRarity) {
    // Twelve openings of a common case of two slots are 156 cards, and a draw that may land on the default cue gives
    // it dozens of them. Case 84 is of the family whose only common cue is the default one.
    const Content content = Content::load(shippedContent());
    // The checks on the default cue and on case 84 make sure that the content still holds the hard
    // case described above; without it the test could pass and prove nothing.
    const Cue* standard = content.findCue(defaultCue);
    ASSERT_TRUE(standard && standard->isDefault);
    ASSERT_TRUE(content.findCase(84) && content.findCase(84)->family == standard->family);
    begin();
    for (const CueCase& cueCase : content.cases) {
        if (content.findCase(cueCase.id) != &cueCase)
            continue; // only the first case of an id is ever opened
        std::map<Id, int> cards;
        for (int time = 0; time < 12; ++time) {
            // Emptied for each opening, so that the reply read below belongs to this case.
            ann.inbox.clear();
            servers.command(fmt::format("give case {}", cueCase.id));
            ann.send(request::RequestOpenCueCase(cueCase.id));
            auto drawn = ann.one(reply::OpenCueCaseOK).slotList;
            // Slots of gold or other things are left out. The card slots that remain keep their
            // order, so the slot at each position can be held against the entry at that position
            // in the content.
            std::erase_if(drawn, [](const OpenedSlotRecord& slot) { return slot.type != cueCardsSlot; });
            ASSERT_EQ(drawn.size(), cueCase.cards.size()) << "case " << cueCase.id;
            for (std::size_t slot = 0; slot < drawn.size(); ++slot) {
                // The total runs over all twelve openings, as a single one might miss a wrong draw
                // by luck.
                cards[drawn[slot].cueID] += drawn[slot].amount;
                const Cue* cue = content.findCue(drawn[slot].cueID);
                ASSERT_TRUE(cue) << "case " << cueCase.id;
                EXPECT_EQ(cue->rarity, cueCase.cards[slot].rarity) << "case " << cueCase.id << " slot " << slot;
            }
        }
        // A cue that was never drawn gets an entry of 0 here, so the comparison holds for it as
        // well.
        EXPECT_EQ(cards[defaultCue], 0) << "case " << cueCase.id;
    }
}

TEST_F(LoungeTest, TheLoginStreakGivesNoCardsOfTheDefaultCueAndDayFourCardsOfACueANewPlayerOwns) {
    begin({"preset new"});
    ann.logIn();
    // Read before the claim, so a cue that the reward itself brought could not count as owned.
    const auto owned = ann.one(reply::CueInventory);
    const auto [index, wait, rewards] = ann.take(reply::DailyRewards);
    // The order counts from 0, hence the day in the message is one higher.
    for (const DailyRewardRecord& reward : rewards)
        EXPECT_NE(reward.cueID, defaultCue) << "day " << reward.order + 1;

    servers.command("set daily 4");
    ann.send(request::ClaimDailyReward());
    const DailyRewardClaimRecord claim = ann.one(reply::ClaimDailyRewardOK);
    EXPECT_TRUE(claim.cueID > 0 && claim.cueID != defaultCue) << claim.cueID;
    EXPECT_THAT(owned, Contains(testing::Field(&OwnedCueRecord::cueID, claim.cueID)));
}

TEST_F(LoungeTest, CuesLevelUpForCardsAndGoldAndRankUpBySacrifice) {
    // Levels 2 to 4 take 10 + 15 + 20 = 45 cards, and the fifth takes 25 more: 70 for cue 1, while
    // cue 301 is sacrificed and needs 45.
    begin({"set gold 13000", "give cards 1 70", "give cards 301 45"});
    const auto refusal = [&](Id cue, Id sacrifice) {
        ann.send(request::RequestLevelUp(cue, sacrifice));
        return std::get<1>(ann.take(reply::CueLevelUpFailed));
    };
    // Each level costs 5 cards and 500 gold times its number, so the three levels take 4,500 gold.
    const auto raiseToFour = [&](Id cue) {
        for (int level = 2; level <= 4; ++level) {
            ann.send(request::RequestLevelUp(cue, 0));
            EXPECT_EQ(ann.one(reply::CueLevelUpOK), (CueLevelUpRecord{cue, level, 5 * level, 500 * level, 0}));
        }
    };
    raiseToFour(1);
    // At level 4 the way up needs another cue: no sacrifice and the cue itself are both refused
    // with 4, and a cue that has not reached level 4 yet with 5.
    EXPECT_EQ(refusal(1, 0), 4);
    EXPECT_EQ(refusal(1, 1), 4);
    EXPECT_EQ(refusal(1, 301), 5);
    raiseToFour(301);
    // One gold short of the price of 2,500, to show that the limit is exact and that a refusal
    // leaves both cues as they were for the attempt below.
    servers.command("set gold 2499");
    EXPECT_EQ(refusal(1, 301), 7);
    servers.command("set gold 2500");
    ann.send(request::RequestLevelUp(1, 301));
    EXPECT_EQ(ann.one(reply::CueLevelUpOK), (CueLevelUpRecord{1, 5, 25, 2500, 301}));
    // The payment empties the wallet, so the 3,000 come from the levels reached by it.
    EXPECT_EQ(ann.gold, 3000) << "all of the gold, and then the reward of the player's levels 21 to 23";
    // Cue 1 is now at level 5 and can rise no further, 3, and cue 301 was used up and is no longer
    // owned, 1.
    EXPECT_EQ(refusal(1, 0), 3);
    EXPECT_EQ(refusal(301, 0), 1);
}

TEST_F(LoungeTest, EachLevelThatTheGoldSpentOnCuesReachesIsPaidOnceAndAnnounced) {
    begin({"set gold 6000", "give cards 1 40"});
    // The inbox is emptied first, so the rewards read after a call are those of this level.
    const auto levelUp = [&] {
        ann.inbox.clear();
        ann.send(request::RequestLevelUp(1, 0));
        ann.take(reply::CueLevelUpOK);
    };
    // 1,000 gold spent is level 7, whose way from level 1 pays 3 × 200 + 3 × 300 gold and 3 × 2 + 3 × 3 gems.
    levelUp();
    EXPECT_EQ(ann.take(reply::LevelUpRewards), (std::tuple{7, 1500, 15}));
    // The price of level 2 is 2 × 500, and the reward is added on top.
    EXPECT_EQ(ann.gold, 6000 - 1000 + 1500);
    EXPECT_EQ(ann.gems, 40 + 15);
    EXPECT_EQ(servers.command("books"), "balanced");

    ann.logIn();
    EXPECT_THAT(ann.ids(), testing::Not(Contains(reply::LevelUpRewards.id))) << "a login pays nothing again";
    // 2,500 gold spent is level 11: levels 8 to 11 alone are paid.
    levelUp();
    // Levels 8 and 9 pay 300 gold and 3 gems each, levels 10 and 11 pay 500 and 5, which makes
    // 1,600 gold and 16 gems.
    EXPECT_EQ(ann.take(reply::LevelUpRewards), (std::tuple{11, 2 * 300 + 2 * 500, 2 * 3 + 2 * 5}));
    EXPECT_EQ(servers.command("books"), "balanced");
}

TEST_F(LoungeTest, APlayerWhoStartsHighIsPaidOnlyForTheLevelsAfterThat) {
    // 3,100,000 gold spent: level 368. A third level of cue 2 costs 4,800 more, which reaches no new level.
    begin({"preset veteran"});
    // Kept before the level, so that the last line shows the price leaving the wallet and nothing
    // coming back.
    const std::int64_t gold = ann.gold;
    ann.send(request::RequestLevelUp(2, 0));
    ann.take(reply::CueLevelUpOK);
    EXPECT_THAT(ann.ids(), testing::Not(Contains(reply::LevelUpRewards.id)));
    EXPECT_EQ(ann.gold, gold - 4800);
}

TEST(LevelRewards, SumsTheBandsOfTheLevelsAfterTheLastPaidOne) {
    // Each band holds from its level up to the next band: levels 2 to 4 pay 10 gold and 1 gem, and
    // level 5 and up pay 100 and 2.
    const LevelRewards rewards{{{.from = 2, .gold = 10, .gems = 1}, {.from = 5, .gold = 100, .gems = 2}}};
    // From 3 to 6, level 4 pays by the first band and levels 5 and 6 by the second. A target below
    // the level already reached gives nothing, and levels under the first band add nothing, so -5
    // to 2 pays for level 2 alone. The last row would overflow 32 bits many times over; its sums
    // stop at the greatest value.
    const std::vector<std::tuple<int, int, int, int>> cases{
        // reached, level, gold, gems
        {1, 1, 0, 0},
        {1, 2, 10, 1},
        {1, 4, 30, 3},
        {3, 6, 10 + 200, 1 + 4},
        {7, 5, 0, 0},
        {-5, 2, 10, 1},
        {1, INT32_MAX, INT32_MAX, INT32_MAX},
    };
    for (const auto& [reached, level, gold, gems] : cases) {
        const LevelReward reward = rewards.between(reached, level);
        EXPECT_EQ(std::tuple(reward.gold, reward.gems), std::tuple(gold, gems)) << reached << " to " << level;
    }
}

TEST_F(LoungeTest, TutorialIsRewardedOnceAndLeadsToBronze) {
    begin({"preset new"});
    ann.send(request::SetFTUEGameCompleted());
    EXPECT_THAT(ann.ids(), ElementsAre(304, 215, 300, 329, 319, 338));
    const std::int64_t rewarded = ann.gold;
    // The tutorial's game is reported again and then its end, as a client may do after a restart;
    // neither may pay a second time.
    ann.send(request::SetFTUEGameCompleted());
    ann.send(request::SetCompletedFTUE());
    EXPECT_EQ(ann.gold, rewarded);

    ann.logIn();
    const LoginRecord login = ann.one(reply::LoungeLoginOK);
    EXPECT_TRUE(login.completedFtue);
    // Finishing the tutorial moves the player to division 2, which the next login must confirm.
    EXPECT_EQ(login.divisionID, 2);
}

TEST_F(LoungeTest, ArcadeKeepsTheBestScore) {
    begin();
    for (const int score : {900, 400})
        ann.send(request::RegisterArcadeScore(score));
    ann.send(request::GetArcadeHighScore());
    // The lower score of 400 is answered with the best one, 900, and a false that says it is no
    // new record.
    EXPECT_THAT(ann.inbox, ElementsAre(reply::ArcadeScoreRegistered(900, true),
                                       reply::ArcadeScoreRegistered(900, false), reply::ArcadeHighScore(900)));
}

TEST_F(LoungeTest, ANameChangeIsFreeOnceThenCostsGemsAndTakenNamesAreRefused) {
    // One gem less than the price of a change, so the free first change works and the second is
    // refused.
    begin({"set gems 399"});
    ann.send(request::IsDisplayNameAvailable("felix"));
    ann.send(request::IsDisplayNameAvailable("Cueball Wizard"));
    ann.send(request::ChangeDisplayName("Cueball Wizard"));
    // The availability check used small letters and this one a capital; both are refused, so names
    // that differ in case count as the same.
    ann.send(request::ChangeDisplayName("Felix"));
    ann.send(request::ChangeDisplayName("Eight Ball Ada"));
    EXPECT_THAT(ann.inbox, ElementsAre(reply::DisplayNameAlreadyTaken("felix", true),
                                       reply::DisplayNameAlreadyTaken("Cueball Wizard", false),
                                       reply::ChangeDisplayNameResult(1, 1), reply::ChangeDisplayNameResult(2, 1),
                                       reply::ChangeDisplayNameResult(3, 1)));
    EXPECT_EQ(servers.command("get name"), "Cueball Wizard");
    // Neither the free change nor the refused ones took a gem.
    EXPECT_EQ(get("gems"), 399);

    servers.command("set gems 400");
    ann.inbox.clear();
    // The player's own present name counts as taken too.
    ann.send(request::IsDisplayNameAvailable("Cueball Wizard"));
    ann.send(request::ChangeDisplayName("Eight Ball Ada"));
    EXPECT_THAT(ann.inbox, Contains(reply::DisplayNameAlreadyTaken("Cueball Wizard", true)));
    // The second number counts the changes made so far: 1 after the free one, 2 after this one,
    // which takes all 400 gems.
    EXPECT_THAT(ann.inbox, Contains(reply::ChangeDisplayNameResult(1, 2)));
    EXPECT_EQ(servers.command("get name"), "Eight Ball Ada");
    EXPECT_EQ(get("gems"), 0);
}

} // namespace
} // namespace standin
