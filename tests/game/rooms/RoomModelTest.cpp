/*
 * Feeds server replies to a TestLounge, moves the Clock by hand and checks what the room, booster,
 * gated wager, season room and live event managers make of it. One fixture builds room records,
 * announces them and notes what listeners are told; a second adds the season room's place in the
 * row. The managers are reached through static accessors, so tests set the division, rooms and
 * options they depend on first.
 */
#include "base/Clock.h"
#include "base/Scheduler.h"
#include "game/home/RoomEventSequenceManager.h"
#include "game/home/carousel/ContentViewModel.h"
#include "game/leagues/LeagueDataManager.h"
#include "game/model/ApplicationModel.h"
#include "game/model/config/StartupFeatureConfiguration.h"
#include "game/model/cues/Inventory.h"
#include "game/model/records/vOGatedWagerData.h"
#include "game/model/records/vOLocationData.h"
#include "game/rooms/model/BoosterManager.h"
#include "game/rooms/model/GatedWagersManager.h"
#include "game/rooms/model/LiveEventManager.h"
#include "game/rooms/model/RoomManager.h"
#include "game/rooms/model/SeasonRoomManager.h"
#include "game/support/TestLounge.h"

#include <gmock/gmock.h>

namespace quorvel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Ids = std::vector<std::int64_t>;

// Milliseconds. As an int it overflows in products past 35,791 minutes, just under 25 days, so
// longer spans need a 64-bit factor.
constexpr int minute = 60'000;

// Members are built in declaration order: the lounge exists before the manager is fetched and
// before the clock is read for `start`.
class RoomModel : public testing::Test, public Tracked, public RoomListener_i {
protected:
    RoomModel() { rooms.addListener(this); }

    /// Began 65 minutes ago, with rewards 11, 12 and 13 of 10, 20 and 30 minutes.
    RoomRecord room(std::int64_t id, std::int64_t division = 1, std::int64_t hint = 0) const {
        RoomRecord record{.roomID = id,
                          .startTime = start,
                          .endTime = start + 1000 * minute,
                          .divisionUnlockRequirement = division,
                          .decorationHint = hint};
        // Wager 500 stands before 100 and gate level 9 before 3, so taking the first entry gives
        // neither the lowest wager nor the lowest gate.
        record.wagers = {{.wagerAmount = 500, .gatedWagers = {{.level = 9}, {.level = 3}}}, {.wagerAmount = 100}};
        // A rotation lasts 10 + 20 + 30 = 60 minutes. At minute 65 the room is 5 minutes into
        // rotation 1, counted from 0, and so at reward 11.
        for (int i = 1; i <= 3; ++i)
            record.rewards.push_back({.progressionRequirement = 100 * i,
                                      .duration = 10 * i * minute,
                                      .roomRewardID = 10 + i,
                                      .boosters = {{.cueID = 500 + i}}});
        return record;
    }

    void announce(const List<RoomRecord>& records) {
        lounge.receive(reply::RoomList(Clock::utcMillis(), records));
        rooms.process();
    }

    // Does not call process() itself, so checks made right after it see the effect of the reply
    // alone.
    void report(std::int64_t rewardID, int progression, bool collected, int rotation) {
        lounge.receive(reply::UserRoomRewardProgression({{5, rewardID, progression, collected, rotation}}));
    }

    // The clock takes seconds. process() runs once after the whole jump, so changes that fell in
    // between are heard together.
    void waitMinutes(int minutes) {
        Clock::advance(minutes * 60.0);
        rooms.process();
    }

    /// Of room 5: rotation, reward, and its first and last minute.
    std::array<std::int64_t, 4> schedule() const {
        // Room 5 must have been announced, as the found pointer is dereferenced. The divisions
        // drop fractions: a start 64.9 minutes in reads as 64.
        const Room& five = *rooms.findRoom(5);
        const RoomReward& reward = five.getReward();
        return {five.getCurrentRotation(), reward.getRoomRewardID(), (reward.getRewardStartTime() - start) / minute,
                (reward.getRewardEndTime() - start) / minute};
    }

    RecordList<vOLocationData> cards() const {
        RecordList<vOLocationData> list;
        for (const RoomPtr& open : rooms.getCurrentRooms())
            list.emplace_back(std::make_shared<vOLocationData>())->CurrentRoom = open;
        return list;
    }

    // Empties the list as it returns it, so the next check sees just what was heard since.
    std::vector<std::string> takeHeard() { return std::exchange(heard, {}); }
    void hear(const char* what, const RoomPtr& about) { heard.push_back(what + std::to_string(about->getRoomID())); }
    void roomsChanged() override { heard.emplace_back("changed"); }
    void roomProgressionChanged(const RoomPtr& about) override { hear("progress ", about); }
    void rewardChanged(const RoomPtr& about) override { hear("reward ", about); }
    void roomAdded(const RoomPtr& about) override { hear("added ", about); }
    void roomRemoved(const RoomPtr& about) override { hear("removed ", about); }

    TestLounge lounge;
    RoomManager& rooms = RoomManager::getRoomManager();
    const std::int64_t start = Clock::utcMillis() - 65 * minute;
    std::vector<std::string> heard;
};

TEST_F(RoomModel, RewardsRotateOnServerTime) {
    announce({room(5)});
    EXPECT_THAT(schedule(), ElementsAre(1, 11, 60, 70));
    waitMinutes(5);
    EXPECT_THAT(schedule(), ElementsAre(1, 11, 60, 70)) << "the boundary belongs to the earlier reward";
    waitMinutes(1);
    EXPECT_THAT(schedule(), ElementsAre(1, 12, 70, 90));

    // The server's time outranks the clock, which is still at minute 71. Minute 155 is 35 minutes
    // into rotation 2, past the 10 + 20 of rewards 11 and 12, so 13 runs from 150 to 180.
    lounge.receive(reply::RoomList(start + 155 * minute, {room(5)}));
    EXPECT_THAT(schedule(), ElementsAre(2, 13, 150, 180));
}

// Reward 13 is the last of rotation 1. Once it is collected, nothing is left to earn before minute
// 120, so the room already shows reward 11 of rotation 2, marked special while it waits.
TEST_F(RoomModel, CollectingTheLastRewardWaitsForTheNextRotation) {
    announce({room(5)});
    report(13, 300, true, 1);
    // Kept across the reports and waits below, which works because the room updates its reward in
    // place.
    const RoomReward& reward = rooms.findRoom(5)->getReward();
    EXPECT_THAT(schedule(), ElementsAre(2, 11, 120, 130));
    EXPECT_TRUE(reward.isSpecial());

    report(12, 40, false, 1);
    // Reaches minute 119, one short of the new rotation. The next wait ends at 121, and by then
    // the old progress of 300 has given way to 0.
    waitMinutes(54);
    EXPECT_THAT(schedule(), ElementsAre(2, 11, 120, 130)) << "a late report is ignored";
    EXPECT_EQ(reward.getProgression(), 300);

    waitMinutes(2);
    EXPECT_FALSE(reward.isSpecial());
    EXPECT_EQ(reward.getProgression(), 0);
}

// By the timetable reward 13 runs from 90 to 120. Progress reported on it at minute 65 opens it at
// once, and the room's end at 110 cuts it short. The 64 is a start just under 65, in whole
// minutes.
TEST_F(RoomModel, ARewardOpenedEarlyRunsFromNowAndNeverPastTheRoom) {
    RoomRecord closing = room(5);
    closing.endTime = start + 110 * minute;
    announce({closing});
    report(13, 25, false, 1);
    EXPECT_THAT(schedule(), ElementsAre(1, 13, 64, 110));
    // Reward 12 comes before 13 in the same rotation, and 77 is no reward of this room, so neither
    // report may replace the 25.
    report(12, 99, false, 1);
    report(77, 99, false, 2);
    EXPECT_EQ(rooms.findRoom(5)->getReward().getProgression(), 25);
}

// With these limits a plain end minus start overflows, a room without rewards has a rotation of
// length zero that must not become a divisor, and one more than the largest rotation does not fit
// an int.
TEST_F(RoomModel, SurvivesRoomsWithAbsurdTimesOrNoRewards) {
    RoomRecord endless = room(5);
    endless.startTime = std::numeric_limits<std::int64_t>::min();
    endless.endTime = std::numeric_limits<std::int64_t>::max();
    RoomRecord bare = room(6);
    bare.rewards.clear();
    announce({endless, bare});
    report(13, 1, true, std::numeric_limits<int>::max());
    rooms.process();
    EXPECT_EQ(rooms.getCurrentRooms().size(), 2U);
}

// Room 6 opens at minute 66 and closes at 68. At 66 itself it is not open yet, at 67 it is. The
// jump to 71 passes both its end and minute 70, where room 5 goes on to reward 12.
TEST_F(RoomModel, ListenersHearRoomsOpenChangeAndClose) {
    RoomRecord brief = room(6);
    brief.startTime = start + 66 * minute;
    brief.endTime = start + 68 * minute;
    announce({room(5), brief});
    EXPECT_THAT(takeHeard(), ElementsAre("added 5", "changed"));
    waitMinutes(1);
    EXPECT_THAT(takeHeard(), IsEmpty());
    waitMinutes(1);
    EXPECT_THAT(takeHeard(), ElementsAre("added 6", "changed"));
    waitMinutes(4);
    EXPECT_THAT(takeHeard(), ElementsAre("reward 5", "removed 6", "changed"));

    // Room 99 was not announced; its entry is skipped without losing the one for room 5 behind it.
    lounge.receive(reply::UserRoomRewardProgression({{99, 12, 1, false, 1}, {5, 12, 1, false, 1}}));
    rooms.process();
    EXPECT_THAT(takeHeard(), ElementsAre("progress 5", "reward 5", "changed"));
    announce({room(5)});
    EXPECT_THAT(takeHeard(), ElementsAre("added 5", "changed"));
}

// The rooms of a login open one by one in one frame; home's row is told of them once, with all of them, and of a
// progress report at once.
TEST_F(RoomModel, HomeHearsOfTheRoomsOfOneFrameOnce) {
    // Division 1 unlocks these rooms. The placeholder needs an unlocked room and at least five
    // rooms, which is why the last list of two gives 2 and not 3.
    LeagueDataManager::Instance().SetPlayerDivisionId(1);
    SeasonRoomManager::Instance().Initialize();
    ContentViewModel home;
    std::vector<std::size_t> told;
    home.Initialized.add(this, [&] { told.push_back(home.locationList.size()); });
    home.DataRefreshed.add(this, [&] { told.push_back(home.locationList.size()); });
    home.Initialize();
    announce({room(5), room(6), room(7), room(8), room(9), room(10), room(11)});
    EXPECT_THAT(told, ElementsAre(8)) << "seven rooms and the season room's placeholder";
    report(12, 1, false, 1);
    EXPECT_THAT(told, ElementsAre(8, 8));
    announce({room(5), room(6)});
    EXPECT_THAT(told, ElementsAre(8, 8, 2)) << "five rooms closed";
    home.DeInitialize();
}

TEST_F(RoomModel, BettingOptionsReachUpToTheChosenWager) {
    // The chosen wager itself is included; with 0 chosen, none is low enough.
    rooms.setCurrentRoom(7, {100, 500, 1000}, 500);
    EXPECT_THAT(rooms.getCurrentWagers(), ElementsAre(100, 500));
    rooms.setCurrentRoom(7, {100, 500, 1000}, 0);
    EXPECT_THAT(rooms.getCurrentWagers(), IsEmpty());

    announce({room(5)});
    EXPECT_EQ(rooms.getLowestWager(5), 100);
    // Room 7 was made current above but is not in the announced list, so there is no wager to
    // find.
    EXPECT_EQ(rooms.getLowestWager(7), -1);
}

TEST_F(RoomModel, BoostersAndGatesComeFromTheRoomList) {
    const BoosterManager& boosters = BoosterManager::Instance();
    announce({room(5)});
    // Reward 11 is running, so its cue 501 counts; 502 belongs to reward 12, whose turn has not
    // come.
    EXPECT_TRUE(boosters.IsBooster(501));
    EXPECT_FALSE(boosters.IsBooster(502));

    GatedWagersManager& gates = GatedWagersManager::Instance();
    gates.SetRooms(cards());
    // The flag decides which gate comes first. Wager 100 exists without gates and gives an empty
    // list, while wager 200 and room 6 are unknown and give no value at all.
    EXPECT_EQ(gates.GetGatedWagers(5, 500, false).value().at(0).getLevel(), 9);
    EXPECT_EQ(gates.GetGatedWagers(5, 500, true).value().at(0).getLevel(), 3);
    EXPECT_TRUE(gates.GetGatedWagers(5, 100, false).value().empty());
    EXPECT_FALSE(gates.GetGatedWagers(5, 200, false));
    EXPECT_FALSE(gates.GetGatedWagers(6, 100, false));

    const auto cue = Inventory::getInventory().getEquippedCue();
    // Requirements left out do not block; below, a single unmet one is enough to refuse.
    EXPECT_TRUE(gates.IsGatedWagerAvailable({.RequiredCueLevel = cue->getLevel(), .RequiredCueId = cue->getCueID()}));
    EXPECT_FALSE(gates.IsGatedWagerAvailable({.RequiredCueLevel = cue->getLevel() + 1}));
    EXPECT_FALSE(gates.IsGatedWagerAvailable({.RequiredCueFamily = 99}));
    EXPECT_FALSE(gates.IsGatedWagerAvailable({.RequiredCueId = 9999}));
    EXPECT_FALSE(gates.IsGatedWagerAvailable({.RequiredRarity = 5}));
}

TEST_F(RoomModel, TheBarIsAnimatedOnlyWhenTheMatchMovedIt) {
    std::vector<AnimationSignal> broadcasts;
    std::vector<float> statuses;
    RoomEventSequenceManager& sequence = RoomEventSequenceManager::Instance();
    applicationModel().BroadCastAnimationSignalAction.add(
        [&](const AnimationSignal& signal) { broadcasts.push_back(signal); });
    sequence.RoomStatus.add([&](float progress) { statuses.push_back(progress); });
    announce({room(5)});
    sequence.UpdateMonitoredRoom(cards());
    Scheduler::stepFrames(1);

    // The room stood at 0 before the match and no report has come since, so done is signalled
    // straight away and the monitoring ends.
    sequence.AddPregame(5, 0, 100);
    sequence.CheckIfOkForRoomProgressAnimation();
    EXPECT_EQ(broadcasts.at(0).EventType, LocalEvents::AnimationEventRoomProgressDone);
    EXPECT_FALSE(sequence.IsRoomBeingMonitored(5));

    // The bar goes from 70 / 100 = 0.7 to 1. Collecting has moved the room on to reward 12, so the
    // raw requirement is now 200, yet the progress sent is 1 and not 100 / 200 = 0.5.
    sequence.AddPregame(5, 70, 100);
    report(11, 100, true, 1);
    sequence.CheckIfOkForRoomProgressAnimation();
    EXPECT_THAT(statuses, ElementsAre(1.0F));
    EXPECT_EQ(broadcasts.at(1).EventType, LocalEvents::AnimationEventRoomProgress);
    EXPECT_EQ(
        broadcasts.at(1).Payload.value().text(),
        R"({"roomId":"5","progress":"1","previousProgress":"0.7","oldDataProgressRaw":"70",)"
        R"("oldDataprogressionRequirementRaw":"100","newDataProgressRaw":"100","newDataprogressionRequirementRaw":"200"})");
}

class SeasonRoom : public RoomModel {
protected:
    /// Rooms 1 to `count`, each unlocked by the division of its number, behind season room 50 if asked.
    Ids arrange(int division, int count, bool withSeasonRoom) {
        List<RoomRecord> records;
        // Hint 2 marks the season room. It comes first in the list, so its place in the result is
        // the filter's doing.
        if (withSeasonRoom)
            records.push_back(room(50, 1, 2));
        for (int id = 1; id <= count; ++id)
            records.push_back(room(id, id));
        announce(records);
        LeagueDataManager::Instance().SetPlayerDivisionId(division);
        season.Initialize();

        Rooms arranged;
        Ids ids;
        // The callback must have run by the time FilterRoom returns, or `ids` would be returned
        // empty.
        season.FilterRoom(rooms.getCurrentRooms(), arranged,
                          [&] { std::ranges::transform(arranged, std::back_inserter(ids), &Room::getRoomID); });
        return ids;
    }

    SeasonRoomManager& season = SeasonRoomManager::Instance();
};

// Division 2 puts room 50 behind room 3, division 4 behind room 4, and division 9, above what the
// rooms ask for, at the end.
TEST_F(SeasonRoom, FollowsTheHighestUnlockedRoom) {
    EXPECT_EQ(arrange(2, 5, true), (Ids{1, 2, 3, 50, 4, 5}));
    EXPECT_EQ(arrange(4, 5, true), (Ids{1, 2, 3, 4, 50, 5}));
    EXPECT_EQ(arrange(9, 5, true), (Ids{1, 2, 3, 4, 5, 50}));
    EXPECT_EQ(arrange(1, 2, true), (Ids{1, 2, 50}));
    EXPECT_EQ(season.GetCurrentSeasonRoomID(), SeasonRoomID::Korvanth);
}

// Four rooms are too few, and division 0 unlocks none. A real season room needs neither: it even
// leads two locked rooms.
TEST_F(SeasonRoom, APlaceholderNeedsFiveRoomsAndOneUnlocked) {
    EXPECT_EQ(arrange(2, 4, false), (Ids{1, 2, 3, 4}));
    EXPECT_EQ(arrange(0, 5, false), (Ids{1, 2, 3, 4, 5}));
    EXPECT_EQ(arrange(0, 2, true), (Ids{50, 1, 2}));
    EXPECT_FALSE(season.IsUsinDummySeasonRoom());

    // The placeholder has ID 100 and takes the place a real season room would. A later list with a
    // real one must clear the flag again.
    EXPECT_EQ(arrange(2, 5, false), (Ids{1, 2, 3, 100, 4, 5}));
    EXPECT_TRUE(season.IsUsinDummySeasonRoom() && season.IsDummyRoom(100));
    arrange(2, 5, true);
    EXPECT_FALSE(season.IsUsinDummySeasonRoom());
}

TEST_F(SeasonRoom, BorrowsFromGoldUntilThePlayerGetsThere) {
    // Room 4 lends its data while the player is at division 2. At division 5 room 5 takes over,
    // and room 4 is remembered as the one to move from. Each call builds on the one before, so
    // their order matters.
    arrange(2, 5, true);
    EXPECT_EQ(season.SetSourceDataForSeasonRoom(rooms.getCurrentRooms()), rooms.findRoom(4));
    EXPECT_TRUE(season.IsSeasonRoomLocked());
    EXPECT_FALSE(season.GetInTransition());

    LeagueDataManager::Instance().SetPlayerDivisionId(5);
    EXPECT_EQ(season.SetSourceDataForSeasonRoom(rooms.getCurrentRooms()), rooms.findRoom(5));
    EXPECT_EQ(season.GetPreviousSeasonRoomBase(), rooms.findRoom(4));
    EXPECT_TRUE(season.GetInTransition());
    season.ReleaseLockForSeasonRoom();
    EXPECT_FALSE(season.IsSeasonRoomLocked());

    // Without a division the source goes back to Gold, and the room before stays the one to move from.
    LeagueDataManager::Instance().SetPlayerDivisionId(-1);
    EXPECT_EQ(season.SetSourceDataForSeasonRoom(rooms.getCurrentRooms()), rooms.findRoom(4));
    EXPECT_EQ(season.GetPreviousSeasonRoomBase(), rooms.findRoom(4)) << "not room 5, the source before";
}

TEST_F(SeasonRoom, DatesMayBeSecondsOrMilliseconds) {
    // The start is given in seconds, the end in milliseconds. 36 hours are a day and a half and
    // count as 2 days. Dividing by 1000 moves the start back by less than a second, so it is
    // reached after the wait.
    const std::int64_t in36Hours = Clock::utcMillis() + 36 * 60 * minute;
    features().m_seasonOptions = {{.START_TIME = in36Hours / 1000, .END_TIME = in36Hours + minute}};
    EXPECT_EQ(SeasonRoomManager::DaysUntilSeasonRoomStarts(), 2);
    waitMinutes(36 * 60);
    EXPECT_TRUE(SeasonRoomManager::IsSeasonRoomOngoing());
    waitMinutes(2);
    EXPECT_TRUE(SeasonRoomManager::IsSeasonRoomElapsed());
}

TEST_F(SeasonRoom, TheBuiltInSeasonIsTheOneOfTheStartAndStaysPastItsEnd) {
    // 64 bits wide because 25 days in milliseconds, 2,160,000,000, do not fit an int.
    constexpr std::int64_t day = 24 * 60 * minute;
    const std::int64_t newYear2027 = Clock::utcMillis();
    const auto dates = [](const StartupFeatureConfiguration& config) {
        return std::tuple(config.GetSeasonRoomStartTime(), config.GetSeasonRoomEndTime(), config.GetSeasonRoomId(),
                          config.GetSeasonRoomName());
    };
    EXPECT_EQ(dates(features()), std::tuple(newYear2027 - 25 * day, newYear2027 + 3 * day, 1, "Thessamir"));
    EXPECT_TRUE(SeasonRoomManager::IsSeasonRoomOngoing());

    waitMinutes(3 * 24 * 60);
    EXPECT_TRUE(SeasonRoomManager::IsSeasonRoomOngoing()) << "the end itself still belongs to the season";
    waitMinutes(1);
    EXPECT_TRUE(SeasonRoomManager::IsSeasonRoomElapsed());
    // A configuration keeps the season it was built with, even past its end. One built now, a
    // minute into the next 28 days, picks season 2.
    EXPECT_EQ(dates(features()), std::tuple(newYear2027 - 25 * day, newYear2027 + 3 * day, 1, "Thessamir"));

    // The next start of the game.
    EXPECT_EQ(dates(StartupFeatureConfiguration()),
              std::tuple(newYear2027 + 3 * day, newYear2027 + 31 * day, 2, "Korvanth"));
}

TEST(LiveEvents, AnAnnouncementReplacesItsNamesakeAndAsksForTheRank) {
    TestLounge lounge;
    const LiveEventManager& events = LiveEventManager::getLiveEventManager();
    // Times are in seconds from the moment of the announcement: this cup opened 5 seconds ago and
    // closes in 60.
    TournamentRecord cup{.ladderName = "cup",
                         .openTimestamp = -5,
                         .closeTimestamp = 60,
                         .entryFee = 10,
                         .entryFeeCurrencyID = 1,
                         .restartCurrencyID = 2,
                         .restartEntryFee = 3};
    lounge.receive(reply::LiveEventTournamentInfo({true, cup}));
    // The first announcement would still be open, so finding no current tournament proves that
    // this one took its place.
    cup.openTimestamp = 30;
    lounge.receive(reply::LiveEventTournamentInfo({true, cup}));
    EXPECT_EQ(lounge.takeSent(request::GetLadderScoreAndRank).size(), 2U);
    EXPECT_FALSE(events.getCurrentLiveEventTournamentInfo());
    EXPECT_TRUE(events.getUpcomingLiveEventTournamentInfo());

    Clock::advance(31);
    const auto open = events.getCurrentLiveEventTournamentInfo();
    ASSERT_TRUE(open);
    using Cost = LiveEventTournamentInfo::CostForPlaying;
    // A negative count costs the entry fee and comes back as -1, zero costs the restart fee in its
    // own currency, and a positive count is free.
    EXPECT_EQ(open->getCostForPlaying(-4), (Cost{10, 1, -1}));
    EXPECT_EQ(open->getCostForPlaying(0), (Cost{3, 2, 0}));
    EXPECT_EQ(open->getCostForPlaying(2), (Cost{0, 1, 2}));

    lounge.receive(reply::LiveEventTournamentInfo({}));
    EXPECT_FALSE(events.getEvent());
}

} // namespace
} // namespace quorvel
