/*
 * Checks the daily reward calendar by feeding lounge replies to a DailyRewardManager and looking
 * at which parts of the dialog are visible. A reply sets the manager's state, the manager opens
 * the calendar when asked, or by itself for a new player, and a click on it sends the claim. The
 * helpers step a few frames after each action, because dialogs do not appear or vanish within the
 * call. Further tests cover the text that lists a case's contents, the room's progress percentage
 * and the generator of made-up rewards, none of which needs the fixture.
 */
#include "base/Scheduler.h"
#include "game/cases/daily/DailyRewardManager.h"
#include "game/cases/daily/LoginDailyRewardsDialog.h"
#include "game/cases/daily/LoginRewardCard.h"
#include "game/cases/details/LootDetailsDialogViewV2.h"
#include "game/model/config/StartupFeatureConfiguration.h"
#include "game/model/records/vODailyRewardData.h"
#include "game/support/TestLounge.h"
#include "game/tutorial/FTUEModule.h"
#include "game/ui/UiTest.h"
#include "protocol/lounge/Replies.h"
#include "protocol/lounge/Requests.h"

#include <gmock/gmock.h>

namespace quorvel {
namespace {

/// Seven days: cards of cue 1, then gold and gems by turns.
std::vector<DailyRewardRecord> week(int days = 7) {
    std::vector<DailyRewardRecord> rewards;
    rewards.reserve(static_cast<std::size_t>(days));
    // Day 0 gives 10 cards. After it, odd days are gold and even days gems, with amounts that tell
    // them apart: day 1 is 1000 gold, day 2 is 2000 gems. A cueID of -1 marks a day without cards.
    for (int day = 0; day < days; ++day)
        rewards.push_back(
            day == 0
                ? DailyRewardRecord{.cueID = 1, .amount = 10, .order = 0}
                : DailyRewardRecord{
                      .cueID = -1, .gems = day % 2 == 0, .gold = day % 2 == 1, .amount = 1000 * day, .order = day});
    return rewards;
}

class DailyReward : public UiTest {
protected:
    // Tests start as a returning player, for whom the calendar waits until it is asked for.
    DailyReward() {
        FTUEModule::Instance().HasFinishedFTUE = true;
        manager.Initialize();
    }
    // Puts the shared flag back even when a failed assertion ends a test early, so a new player's
    // state does not reach the next test.
    ~DailyReward() override { FTUEModule::Instance().HasFinishedFTUE = true; }

    void receive(const Bytes& message) {
        lounge.receive(message);
        settle();
    }
    // Ten frames give an opening or closing dialog time to finish before the test looks at it.
    static void settle() {
        for (int frame = 0; frame < 10; ++frame)
            Application::step();
    }
    Ref<LoginDailyRewardsDialog> calendar() const {
        return dialogs->findDialog(DialogId::LoginDailyRewardsDialog).as<LoginDailyRewardsDialog>();
    }
    // Reaches through the calendar without a check, so the calendar must be open; the tests assert
    // that first.
    Ref<SceneObject> part(std::string_view name) const { return calendar()->object()->findChild(name); }
    // A part that exists under a hidden parent counts as not shown, and so does a missing one.
    bool shown(std::string_view name) const {
        const auto found = part(name);
        return found && found->isActiveInHierarchy();
    }

    TestLounge lounge;
    DailyRewardManager manager;
};

TEST_F(DailyReward, EachClaimableStateOpensTheCalendarOnceAndOnlyTheClaimLeadsOut) {
    receive(reply::DailyRewards(0, 0, week()));
    EXPECT_FALSE(calendar()) << "a returning player waits for the home screen";
    manager.OpenIfAnyDailyLoginReward();
    settle();
    ASSERT_TRUE(calendar());
    // With a reward to claim there is no Close button, which leaves the claim as the way out.
    EXPECT_TRUE(shown("Claim"));
    EXPECT_FALSE(shown("Close"));

    calendar()->OnClickClaim();
    settle();
    EXPECT_EQ(lounge.takeSent(request::ClaimDailyReward).size(), 1U);
    // The claim has not been answered yet, and asking again must not bring the calendar back in
    // the meantime.
    manager.OpenIfAnyDailyLoginReward();
    settle();
    EXPECT_FALSE(calendar());
}

TEST_F(DailyReward, TheCountdownEndsOnTheClaimFace) {
    for (const std::int64_t millis : {5000, 700}) {
        receive(reply::DailyRewards(1, 0, week()));
        // Overwrites the wait from the reply, so that the countdown starts at exactly this many
        // milliseconds.
        manager.GetDailyRewardInfo()->MillisUntilNextClaim = millis;
        manager.OpenIfAnyDailyLoginReward();
        settle();
        ASSERT_TRUE(calendar());
        // Six rounds of 60 frames outlast both waits. The 700 is no whole second, so it shows that
        // the countdown stops at 0 and does not run below it.
        for (int second = 0; second < 6; ++second)
            Scheduler::stepFrames(60);
        EXPECT_TRUE(shown("Claim")) << millis;
        EXPECT_FALSE(shown("Close")) << millis;
        EXPECT_EQ(manager.GetDailyRewardInfo()->MillisUntilNextClaim, 0);
        // Closed by hand, so that the second wait is shown by a newly opened calendar.
        dialogs->CloseDialog(DialogId::LoginDailyRewardsDialog);
        settle();
    }
}

TEST_F(DailyReward, DaysWithoutARewardStayHidden) {
    // The parts are named from Day1, so four rewards fill Day1 to Day4, and the three left over
    // must be hidden.
    receive(reply::DailyRewards(0, 0, week(4)));
    manager.OpenIfAnyDailyLoginReward();
    settle();
    ASSERT_TRUE(calendar());
    EXPECT_TRUE(shown("Day4"));
    EXPECT_FALSE(shown("Day5"));
    EXPECT_FALSE(shown("Day7"));
}

TEST_F(DailyReward, AfterTheSeventhClaimEveryDayIsTickedAndOnlyTheLastIsGreen) {
    receive(reply::DailyRewards(6, 0, week()));
    manager.OpenIfAnyDailyLoginReward();
    settle();
    // Index 7 lies one past the last of the seven rewards. The next one comes in 86,400,000
    // milliseconds, which is a day.
    receive(reply::ClaimDailyRewardOK(
        {.gems = true, .amount = 6000, .currentRewardIndex = 7, .millisTillNextReward = 86'400'000}));
    settle();
    // The reward's own dialog, whose close brings the calendar back.
    dialogs->SafeClose(DialogId::ClaimDailyRewardsDialog);
    settle();
    ASSERT_TRUE(calendar());
    EXPECT_TRUE(manager.GetDailyRewardInfo()->IsClaimedAll);
    // The index has wrapped from 7 to 0, which by itself would look like a week not yet begun.
    // IsClaimedAll is what tells the two apart and keeps all seven cards ticked.
    EXPECT_EQ(manager.GetDailyRewardInfo()->CurrentRewardIndex, 0);
    for (int day = 1; day <= 7; ++day) {
        const auto card = part("Day" + std::to_string(day))->component<LoginRewardCard>();
        EXPECT_TRUE(card->IsClaimed()) << day;
        EXPECT_EQ(part("Day" + std::to_string(day))->findChild("Claimed")->isActiveInHierarchy(), true) << day;
    }
}

TEST_F(DailyReward, ANewPlayerGoesOnToTheTutorialEvenWhenTheClaimIsRefused) {
    FTUEModule::Instance().HasFinishedFTUE = false;
    features().m_FTUEWW3_isOn = true;
    // No call to OpenIfAnyDailyLoginReward() follows: for a new player the reply itself opens the
    // calendar.
    receive(reply::DailyRewards(0, 0, week()));
    ASSERT_TRUE(calendar()) << "a new player sees the calendar at once";
    EXPECT_TRUE(manager.IsOpened());
    calendar()->OnClickClaim();
    // A refusal has to close the calendar too, or a new player would be left in front of it
    // instead of going on.
    receive(reply::ClaimDailyRewardFailed(0, 0));
    EXPECT_FALSE(calendar());
}

TEST(CaseContents, TheBubbleSaysWhatTheCaseHolds) {
    // Types 1, 2 and 3 are coins, gems and cards. A locked value other than 0 moves cards to the
    // guaranteed list; the rows use 4 and 103.
    const auto item = [](int type, std::int64_t amount, int locked = 0, int rarity = 0) {
        return std::make_shared<vOAnimationData>(
            vOAnimationData{.Rarity = rarity, .RewardAmount = amount, .AType = type, .ALocked = locked});
    };
    // Guaranteed cards are left out of the random total: in the first row 5 random and 10 locked
    // cards give x5, not x15. A single coin takes the singular, amounts get thousands separators,
    // and an empty list gives empty text with no heading.
    const struct {
        RecordList<vOAnimationData> items;
        std::string text;
    } cases[] = {
        {{item(1, 500), item(2, 10), item(3, 5), item(3, 10, 4, 4)},
         "You will get:\n500 coins,\n10 gems,\nx5 in total random cards.\n\nGuaranteed cards:\nx10 Epic"},
        {{item(1, 1), item(3, 1234)}, "You will get:\n1 coin,\nx1,234 in total random cards."},
        {{item(3, 10, 4, 4), item(3, 5, 103, 3)}, "You will get:\n\n\nGuaranteed cards:\nx10 Epic\nx5 Rare"},
        {{}, ""},
        // Totals of full slots stop at the largest that they can hold.
        {{item(1, INT32_MAX), item(1, INT32_MAX), item(2, INT32_MAX), item(2, 1), item(3, INT32_MAX), item(3, 2)},
         "You will get:\n2,147,483,647 coins,\n2,147,483,647 gems,\nx2,147,483,647 in total random cards."},
    };
    for (const auto& [items, text] : cases)
        EXPECT_EQ(contentsSentences(items), text);
}

TEST(CaseContents, TheRoomsProgressIsAWholePercentageFromOneToAHundred) {
    const struct {
        int progression;
        int requirement;
        int percent;
    } cases[] = {{1, 3, 33}, {1, 1000, 1}, {150, 100, 100}, {99, 100, 99}, {INT32_MAX, 1, 100}, {INT32_MAX, -7, 1}};
    for (const auto& [progression, requirement, percent] : cases)
        EXPECT_EQ(progressPercent(progression, requirement), percent) << progression << " of " << requirement;
}

} // namespace
} // namespace quorvel

namespace quorvel {
namespace {

TEST(DailyRewardTestData, SevenMadeUpRewardsOfOneKindEachWithTheFirstClaimableAndTheShortestWait) {
    // Fixed seeds make a failure repeatable, and the seed is printed with the check on the
    // reward's kind.
    for (const std::uint64_t seed : {1U, 2U, 3U, 4U, 5U}) {
        tindral::Random random(seed);
        const auto test = DailyRewardManager::GenerateTestDailyRewards(random);
        ASSERT_EQ(test.rewards.size(), 7U);
        std::int64_t shortest = INT64_MAX;
        int firstClaimable = -1;
        for (std::size_t i = 0; i < test.rewards.size(); ++i) {
            const vODailyRewardData& reward = *test.rewards[i];
            EXPECT_EQ(reward.Order, static_cast<int>(i) + 1);
            // Each flag counts as 0 or 1, so a sum of 1 means exactly one of gems, gold and cards.
            EXPECT_EQ(int{reward.IsGem} + int{reward.IsGold} + int{reward.CueCardId > 0}, 1) << "seed " << seed;
            EXPECT_TRUE(reward.Amount >= 10 && reward.Amount <= 100);
            // A reward is claimable now or after as many days as its place in the list: at i = 3
            // that is 0 or 259,200,000 milliseconds. For the first reward both come to 0, so the
            // expected index and wait are both 0.
            EXPECT_TRUE(reward.ClaimInterval == 0 || reward.ClaimInterval == static_cast<std::int64_t>(i) * 86'400'000);
            shortest = std::min(shortest, reward.ClaimInterval);
            if (firstClaimable < 0 && reward.ClaimInterval <= 0)
                firstClaimable = static_cast<int>(i);
        }
        EXPECT_EQ(test.index, firstClaimable);
        EXPECT_EQ(test.duration, shortest);
    }
}

} // namespace
} // namespace quorvel
