/*
 * Checks the card that offers a room: choosing and paying a wager, locks, reward progress, the
 * waiting case and the season variants. The fixture starts with division 4 and 250 chips, builds
 * one card at a time through show, and finds its parts by name in the scene. Tests press buttons,
 * play lounge replies or broadcast events, then let frames pass and read the controls and the
 * recorded signals. Many expected numbers follow from that start: of the usual wagers 100, 200 and
 * 500, the last is 250 chips short. Time is driven by the steps and by Clock, so the waits are
 * chosen to fall just before or after an animation's end.
 */
#include "base/DateText.h"
#include "engine/ui/Image.h"
#include "game/home/services/NotificationManager.h"
#include "game/leagues/LeagueDataManager.h"
#include "game/model/ApplicationModel.h"
#include "game/model/config/StartupFeatureConfiguration.h"
#include "game/model/player/Wallet.h"
#include "game/model/records/vOPlayerData.h"
#include "game/model/records/vORoomData.h"
#include "game/rooms/card/LocationCardView.h"
#include "game/rooms/card/RewardProgress.h"
#include "game/rooms/model/GatedWagersManager.h"
#include "game/rooms/model/RoomManager.h"
#include "game/rooms/season/SeasonRoomHeaderView.h"
#include "game/shop/GoldTopUpManager.h"
#include "game/support/SampleRooms.h"
#include "game/support/TestLounge.h"
#include "game/ui/UiTest.h"
#include "platform/notifications/LocalNotifications.h"

#include <nlohmann/json.hpp>

namespace quorvel {
namespace {

using enum LocalEvents;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr std::int64_t minute = SampleRoom::minute;

class LocationCardTest : public UiTest, public Tracked {
protected:
    // Both subscriptions are made in the name of this object, which is why the fixture is also
    // Tracked. Local signals are kept whole, because tests read their payloads; of animation
    // signals only the number of each kind is kept.
    LocationCardTest() {
        LeagueDataManager::Instance().SetPlayerDivisionId(4);
        give(CurrencyType::Chips, 250);
        applicationModel().BroadCastLocalAction.add(this, [this](const LocalSignal& s) { locals.push_back(s); });
        applicationModel().BroadCastAnimationSignalAction.add(
            this, [this](const AnimationSignal& signal) { ++animations[signal.EventType]; });
    }

    // A source record makes the card a season card, with a template of its own. The season fields
    // are set before the room's record is handed over, so that the record is read with them in
    // place.
    void show(const SampleRoom& room, const std::shared_ptr<vOLocationData>& source = {}) {
        // Parts are looked up by name across the scene, so an earlier card has to go first or its
        // buttons and labels could be found instead.
        if (card)
            card->object()->destroy();
        card = Template(source ? "SeasonRoomCard" : "LocationCard").instantiate<LocationCardView>();
        card->IsSeasonRoom = source != nullptr;
        card->SourceLocationDataForSR = source;
        card->SetLocationData(room.record());
        Application::step();
    }

    static void give(CurrencyType currency, int amount) { Wallet::getWallet().changeBalance(currency, amount); }
    static void wait(double seconds) {
        for (double passed = 0; passed < seconds; passed += Clock::frameSeconds)
            Application::step();
    }
    static bool shown(std::string_view name) { return bool(SceneObject::find(name)); }
    static void press(std::string_view name) { tap(SceneObject::find(name)); }
    static float fill(std::string_view bar) { return SceneObject::find(bar)->component<Image>()->fillAmount(); }
    static std::string text(std::string_view name) {
        return SceneObject::find(name)->componentInChildren<Text>()->text();
    }
    // Lists the visible controls in the fixed order of the array, and expected strings must keep
    // to it. "Less NoMore Play" means that a lower wager can be chosen, no higher one exists, and
    // the room is open.
    static std::string controls() {
        std::string list;
        for (const char* name : {"NoLess", "Less", "More", "NoMore", "Play", "Locked"})
            list += shown(name) ? (list.empty() ? "" : " ") + std::string(name) : "";
        return list;
    }
    static void reportProgress(int room, float from, float to) {
        // The numbers travel as text inside the JSON, in the fixed notation of std::to_string: 0.5
        // becomes "0.500000".
        const Json payload{{"roomId", std::to_string(room)},
                           {"progress", std::to_string(to)},
                           {"previousProgress", std::to_string(from)}};
        broadcastAnimation(AnimationEventRoomProgress, {.Payload = payload.dump()});
    }
    long count(LocalEvents event) const { return std::ranges::count(locals, event, &LocalSignal::EventType); }

    TestLounge lounge;
    Ref<LocationCardView> card;
    std::vector<LocalSignal> locals;
    std::map<LocalEvents, int> animations;
};

TEST_F(LocationCardTest, OpensAtTheHighestWagerAndPlaysTheOneSteppedTo) {
    show({});
    EXPECT_EQ(text("EntryFee"), "500");
    EXPECT_TRUE(SceneObject::find("Wager")->get("unaffordable").flag());
    EXPECT_EQ(controls(), "Less NoMore Play");

    press("Less");
    EXPECT_EQ(text("EntryFee"), "200");
    EXPECT_FALSE(SceneObject::find("Wager")->get("unaffordable").flag());
    EXPECT_EQ(controls(), "Less More Play");

    press("Play");
    // The wagers handed to the match stop at 200; the 500 that the 250 chips do not cover is not
    // among them. In that list 200 has index 1, as the match record says.
    EXPECT_THAT(RoomManager::getRoomManager().getCurrentWagers(), ElementsAre(100, 200));
    const vORoomData& match = *applicationModel().CurrentRoomData;
    EXPECT_EQ(std::tuple(match.RoomId, match.EntryFee, match.WagerIndex, match.ProgressDelta),
              std::tuple("6", 200, 1, 40));
    EXPECT_EQ(applicationModel().PageHistory.back().Name, ScreenNames::MatchMakingScreen);
}

TEST_F(LocationCardTest, ANewRecordOfItsRoomKeepsTheWagerThatThePlayerChose) {
    show({});
    press("Less");
    card->SetLocationData(SampleRoom{}.record());
    EXPECT_EQ(text("EntryFee"), "200");
    EXPECT_EQ(controls(), "Less More Play");

    const std::pair<SampleRoom, const char*> laterRecords[] = {
        {{.wagers = {200, 500}}, "the room no longer offers it"},
        {{.id = 7}, "another room"},
    };
    // In the first round the wager is already 200, so pressing Less moves it to 100, which the new
    // record with 200 and 500 lacks. In the second round it moves from 500 to 200, and a different
    // room id is enough to drop that choice. Both fall back to the highest wager.
    for (const auto& [room, why] : laterRecords) {
        card->SetLocationData(SampleRoom{}.record());
        press("Less");
        card->SetLocationData(room.record());
        EXPECT_EQ(text("EntryFee"), "500") << why;
    }
    press("Less");
    card->Rewind();
    card->SetLocationData(SampleRoom{}.record());
    EXPECT_EQ(text("EntryFee"), "500") << "the row was shown again";
}

TEST_F(LocationCardTest, ShowsTheControlsOfItsKindOfRoom) {
    // The player is in division 4. A room of division 5 is locked, yet the arcade room is open
    // although its division is 9, and it shows no stepping controls. A single wager leaves both
    // directions closed.
    const std::pair<SampleRoom, const char*> cases[] = {
        {{.wagers = {100}}, "NoLess NoMore Play"},
        {{.hint = Room::arcadeHint, .division = 9, .wagers = {0}}, "Play"},
        {{.division = 5}, "Locked"},
        {{.wagers = {}}, "NoLess NoMore Play"},
    };
    for (const auto& [room, expected] : cases) {
        show(room);
        EXPECT_EQ(controls(), expected);
    }
    // The last case is still on screen, so this presses Play on the room without wagers. It must
    // remain the last row for this check to hold.
    press("Play");
    EXPECT_EQ(count(ChangeScreen), 0) << "there is no wager to play for";
}

TEST_F(LocationCardTest, TheLowestDivisionOpensOnlyTheFirstWagerRoom) {
    applicationModel().PlayerData = std::make_shared<vOPlayerData>();
    applicationModel().PlayerData->DivisionIdOld = 1;
    // Both rooms ask for division 1, which the player has, so the lock on room 6 comes from its id
    // and not from the division.
    show({.id = 5, .division = 1});
    EXPECT_FALSE(card->IsLocked());
    show({.id = 6, .division = 1});
    EXPECT_TRUE(card->IsLocked());

    // With the league switched off the same card opens once its level is updated, so that extra
    // lock applies only while the league is on.
    features().m_isZorvenleagueOn = false;
    card->UpdateLevel(1);
    EXPECT_FALSE(card->IsLocked());
}

TEST_F(LocationCardTest, APlayerWhoseDivisionIsNotKnownYetHasTheOneTheLoginReported) {
    // A login makes the player's data anew, before its first leaderboard says the division.
    applicationModel().PlayerData = std::make_shared<vOPlayerData>();
    // The new player data names no division, so the card falls back on the 4 that the fixture gave
    // to LeagueDataManager, and a room of division 4 is open.
    show({.division = 4});
    EXPECT_FALSE(card->IsLocked());
    EXPECT_EQ(controls(), "Less NoMore Play");

    // Once the player data names a division it takes precedence: 3 locks the room, although
    // LeagueDataManager still says 4.
    applicationModel().PlayerData->DivisionIdOld = 3;
    card->UpdateDisplay();
    EXPECT_EQ(controls(), "Locked");
}

TEST_F(LocationCardTest, ADivisionThatTheHomeScreenComesToShowOpensAndClosesTheRoomAtOnce) {
    applicationModel().PlayerData = std::make_shared<vOPlayerData>(vOPlayerData{.DivisionIdOld = 2, .DivisionId = 2});
    show({.division = 3});
    ASSERT_EQ(controls(), "Locked");

    applicationModel().PlayerData->DivisionId = 3;
    // No UpdateDisplay is called here: the card has to react to the shown division by itself, in
    // both directions.
    applicationModel().ShowCurrentDivision();
    EXPECT_EQ(controls(), "Less NoMore Play");

    applicationModel().PlayerData->DivisionId = 2;
    applicationModel().ShowCurrentDivision();
    EXPECT_EQ(controls(), "Locked");
}

TEST_F(LocationCardTest, ALockedCardStartsNoMatchWhenItsTopUpArrives) {
    give(CurrencyType::Gems, 5);
    show({.division = 4});
    press("Play");
    findComponent<BasePopup>()->OnClickAccept();
    // Throws away the purchase request; only what follows the answer is of interest.
    lounge.takeSent();

    // The player drops below the room's division while the purchase is under way. The lock has to
    // win over the match that would otherwise start once the gold is there.
    LeagueDataManager::Instance().SetPlayerDivisionId(3);
    card->UpdateDisplay();
    ASSERT_TRUE(card->IsLocked());
    give(CurrencyType::Chips, 250);
    lounge.receive(reply::QuickBuyGoldSuccess(250, 1));
    wait(1.1);
    EXPECT_EQ(count(ChangeScreen), 0);
}

TEST_F(LocationCardTest, StaysFrozenAfterPlayUntilThePlayerIsBack) {
    // The only wager of this practice room is 0, yet the match is entered with a fee of 50.
    show({.id = 4, .hint = Room::practiceHint, .wagers = {0}});
    press("Play");
    EXPECT_EQ(applicationModel().CurrentRoomData->EntryFee, 50);

    // After Play the card holds on to the record of the room being played, so a record for room 7
    // is ignored until the return to the home screen is broadcast.
    card->SetLocationData(SampleRoom{.id = 7}.record());
    EXPECT_EQ(card->LocationData()->RoomId, "4");
    broadcast(FromArcadeGameOverToHomeScreen);
    EXPECT_TRUE(card->IsAllowDataMovement);
}

TEST_F(LocationCardTest, BuysTheMissingGoldAndThenPlaysByItself) {
    give(CurrencyType::Gems, 5);
    show({});
    press("Play");
    EXPECT_EQ(count(ChangeScreen), 0);
    findComponent<BasePopup>()->OnClickAccept();
    // The wager of 500 less the 250 chips held leaves 250 to buy, at a price of one gem.
    EXPECT_EQ(lounge.takeSent(), Sent{request::BuyQuickGold(250, 1)});

    // The chips are credited before the success reply, so the wallet already covers the 500 when
    // the card hears of the purchase. The screen then changes without a second press on Play.
    give(CurrencyType::Chips, 250);
    lounge.receive(reply::QuickBuyGoldSuccess(250, 1));
    wait(1.1);
    EXPECT_EQ(count(ChangeScreen), 1);
}

TEST_F(LocationCardTest, LeadsToTheGemShopWhenGemsAreShortToo) {
    show({});
    press("Play");
    findComponent<BasePopup>()->OnClickAccept();
    // The first popup is followed by another one, so the newest is taken, and its id is asserted
    // before it is accepted.
    const auto popup = findComponents<BasePopup>().back();
    ASSERT_EQ(popup->m_popup_id, PopupId::LowOnGemsPopup);
    popup->OnClickAccept();
    wait(0.2);
    EXPECT_EQ(count(AutoSelectHomeShopButton), 1);
    EXPECT_EQ(locals.back().Payload->text(), "gem");
    // With no gems for the price, no purchase may be requested; the player is only led to the
    // shop's gem section.
    EXPECT_EQ(lounge.takeSent(), Sent{});
}

TEST_F(LocationCardTest, WarnsOfAWagerThatTheCueMayNotPlay) {
    // Brings the balance to 1250, so that money cannot be what stops the match at 500.
    give(CurrencyType::Chips, 1000);
    show({.topWagerGates = {GatedWager(10, -1, -1, -1, 0, 0)}});
    // The manager must know the room before Play is pressed, because the gates are looked up
    // there.
    GatedWagersManager::Instance().SetRooms({card->LocationData()});
    press("Play");
    EXPECT_TRUE(shown("CueWarning"));
    EXPECT_EQ(count(ChangeScreen), 0);

    // The gate is on the top wager alone, so one step down clears the warning and the match may
    // start.
    press("Less");
    EXPECT_FALSE(shown("CueWarning"));
    press("Play");
    EXPECT_EQ(count(ChangeScreen), 1);
}

TEST_F(LocationCardTest, TheBoostComesFromTheMostDemandingBoosterThatTheCueReaches) {
    equipDefaultCue(5);
    // The cue is at 5. Two entries for 301 are within its reach, asking for 5 and for 1, and the
    // one asking for 5 applies even though the other's last number is larger. The entry asking for
    // 6 is out of reach, and the one for 7 does not count.
    show({.wagers = {100}, .progress = 10, .boosters = {{301, 5, 2}, {301, 1, 3}, {301, 6, 4}, {7, 0, 5}}});
    EXPECT_FLOAT_EQ(fill("Boosted"), 0.5F);
    EXPECT_TRUE(shown("CueWarning"));
}

TEST_F(LocationCardTest, RunsItsBarAndThenSaysSo) {
    show({.progress = 20});
    // A report about another room must not move this card's bar; only the one for room 6 does.
    reportProgress(7, 0.2F, 0.9F);
    reportProgress(6, 0.2F, 0.5F);
    wait(0.75);
    // Refreshing the display in the middle of the run must neither stop the bar nor make it jump.
    // After 0.75 seconds it is halfway from 0.2 to 0.5, at 0.35, so a run takes about 1.5 seconds.
    card->UpdateDisplay();
    EXPECT_NEAR(fill("Made"), 0.35, 0.02);
    EXPECT_FALSE(shown("Percent"));
    EXPECT_EQ(animations[AnimationEventRoomProgressDone], 0);

    wait(0.9);
    EXPECT_FLOAT_EQ(fill("Next"), 0.8F);
    EXPECT_EQ(text("Percent"), "50%");
    EXPECT_EQ(animations[AnimationEventRoomProgressDone], 1);

    // The new value is below the old one, so the bar starts again from empty instead of running
    // backwards: halfway to 0.1 is 0.05, whereas a run down from 0.9 would be at 0.5.
    reportProgress(6, 0.9F, 0.1F);
    wait(0.75);
    EXPECT_NEAR(fill("Next"), 0.05, 0.01);
}

TEST_F(LocationCardTest, StaysLockedUntilItsUnlockHasPlayed) {
    show({});
    // A card not marked by SetRoomForUnlockAnimation ignores the event, so the single completion
    // counted at the end belongs to the second broadcast.
    broadcastAnimation(AnimationEventUnlockRooms);
    wait(0.1);
    EXPECT_FALSE(shown("UnlockEffect"));

    card->SetRoomForUnlockAnimation();
    broadcastAnimation(AnimationEventUnlockRooms);
    // The unlock ends between 3.9 and 4.1 seconds. Until then the card stays locked, even through
    // a refresh of its display.
    wait(3.9);
    card->UpdateDisplay();
    EXPECT_TRUE(shown("UnlockEffect"));
    EXPECT_EQ(controls(), "Locked");
    wait(0.2);
    EXPECT_EQ(controls(), "Less NoMore Play");
    EXPECT_EQ(animations[AnimationEventUnlockRoomsDone], 1);
}

TEST_F(LocationCardTest, StepsEndEvenWhenTheCardIsDestroyed) {
    show({});
    card->SetRoomForUnlockAnimation();
    broadcastAnimation(AnimationEventUnlockRooms);
    reportProgress(6, 0.2F, 0.5F);
    wait(0.5);
    // Building the season card destroys the first one, whose unlock and progress bar are both
    // still running after half a second.
    show({.id = 11, .hint = 1}, SampleRoom{}.record());
    card->PlayUnlockAnimation(note("season"));
    card->object()->destroy();
    // Longer than either animation would have needed. Each completion is counted once, so none is
    // lost with its card and none is sent a second time.
    wait(5);
    EXPECT_EQ(animations[AnimationEventRoomProgressDone], 1);
    EXPECT_EQ(animations[AnimationEventUnlockRoomsDone], 1);
    EXPECT_EQ(animations[AnimationEventUnlockSeasonRoomDone], 1);
    EXPECT_EQ(trace, "season");
}

TEST_F(LocationCardTest, AWaitingCaseKeepsOneReminderUntilItStarts) {
    // The switch is turned on before the manager is initialized, so that it starts with
    // notifications allowed.
    features().m_hasPushNotifications = true;
    NotificationManager::Instance().Initialize();
    show({.startsIn = 10 * minute});
    card->ShowTimeClock(true);
    // The second call repeats the first on purpose: it must not send another reminder.
    card->ShowTimeClock(true);
    EXPECT_FALSE(shown("RoomProgress"));
    EXPECT_THAT(text("Price"), HasSubstr("<color=#ff0000>2</color>"));
    ASSERT_EQ(count(NotificationSend), 1);
    const Json reminder = Json::parse(locals.back().Payload->text());
    EXPECT_EQ(reminder["id"], "room6");
    // The delivery time is parsed before it is compared, so the test depends on the moment and not
    // on how the date is written.
    EXPECT_EQ(dateText::parse(reminder["deliveryTime"].get<std::string>()),
              card->LocationData()->CurrentReward->getRewardStartTime());
    EXPECT_EQ(LocalNotifications::Instance().scheduled().size(), 1U);

    // Once the clock is hidden there is nothing left to remind of, so the scheduled notification
    // is withdrawn and the progress row returns.
    card->ShowTimeClock(false);
    EXPECT_TRUE(LocalNotifications::Instance().scheduled().empty());
    EXPECT_TRUE(shown("RoomProgress"));
}

TEST_F(LocationCardTest, StartNowTakesOnlyAConsentForItsOwnRoom) {
    give(CurrencyType::Gems, 10);
    show({.startsIn = 60 * minute - 1000});
    card->ShowTimeClock(true);
    const auto ask = [&] {
        press("StartNow");
        wait(0.5);
        press("Accept");
        wait(0.5);
        EXPECT_EQ(lounge.takeSent(), Sent{request::RequestUnlockNextRoomCueCase(6)});
    };

    ask();
    // A consent for room 7 must not start the case of room 6, and a refusal leaves the offer
    // standing, so the button is still there.
    lounge.receive(reply::UnlockNextRoomCueCaseOK(7, 10));
    lounge.receive(reply::UnlockNextRoomCueCaseFailed(6));
    EXPECT_TRUE(shown("StartNow"));
    // Closes the popup that the refusal brought up before asking again, since ask finds the Accept
    // button by name.
    findComponent<BasePopup>()->OnClickAccept();
    wait(0.5);

    ask();
    lounge.receive(reply::UnlockNextRoomCueCaseOK(6, 10));
    EXPECT_FALSE(shown("StartNow"));
}

TEST_F(LocationCardTest, ASeasonRoomSharesTheWagersOfItsSourceAndYieldsToThePlaceholder) {
    announceSeason(SeasonRoomID::Korvanth);
    // Only wagers that both records offer remain: 50 and 900 are missing from the source and 100
    // from the season room. That leaves 200 and 500 as the lowest and highest.
    show({.id = 11, .hint = 2, .wagers = {50, 200, 500, 900}}, SampleRoom{.wagers = {100, 200, 500}}.record());
    card->UpdateDisplay();
    EXPECT_EQ(std::pair(card->GetLowestBalance(), card->GetHighestWager()), std::pair(200, 500));
    EXPECT_EQ(card->seasonRoomState(), SeasonRoomState::EndsIn);

    // Without a season the placeholder covers the card and the room locks. Announcing the season
    // again must bring back the controls as they were.
    announceSeason(SeasonRoomID::None);
    card->UpdateDisplay();
    EXPECT_TRUE(shown("ComingSoon"));
    EXPECT_EQ(controls(), "Locked");

    announceSeason(SeasonRoomID::Korvanth);
    card->UpdateDisplay();
    EXPECT_FALSE(shown("ComingSoon"));
    EXPECT_EQ(controls(), "Less NoMore Play");
}

TEST_F(LocationCardTest, TheFlyerReportsItsLanding) {
    card = Template("SeasonRoomFlyerCard").instantiate<LocationCardView>();
    // The listener is added before the animations start, and the landing is reported once the
    // second one has run.
    card->DoneSeasonRoomFlyerPlacement.add(note("landed"));
    card->PlaySeasonRoomAnimation1();
    wait(0.6);
    EXPECT_EQ(trace, "");
    card->PlaySeasonRoomAnimation2();
    wait(1);
    EXPECT_EQ(trace, "landed");
}

TEST_F(LocationCardTest, TheSeasonHeaderCountsToTheStartAndThenToTheEnd) {
    // The season starts in 1.5 seconds and ends in 4. Whole seconds are shown and the rest is cut
    // off: 1.5 reads "1s", and after 1.7 seconds the remaining 2.3 read "2s".
    features().m_seasonOptions = {Clock::utcMillis() + 1500, Clock::utcMillis() + 4000, 1, ""};
    const auto header = Template("SeasonRoomHeader").instantiate<SeasonRoomHeaderView>();
    header->Show();
    EXPECT_FALSE(header->isActiveInHierarchy());

    announceSeason(SeasonRoomID::Thessamir);
    EXPECT_EQ(text("SeasonClock"), "Starts in: 1s");
    wait(1.7);
    EXPECT_EQ(text("SeasonClock"), "2s");
    wait(2.5);
    EXPECT_EQ(text("SeasonClock"), "");

    announceSeason(SeasonRoomID::Murrowin);
    EXPECT_FALSE(header->isActiveInHierarchy());
}

TEST_F(LocationCardTest, TheBuiltInSeasonEndsOnItsDayAndItsPlaceholderWaitsForTheNext) {
    constexpr double day = 24 * 60 * 60;
    // Returns the word "hidden" for a part that exists but is inactive, so one comparison covers
    // both visibility and text.
    const auto placeholder = [](std::string_view part) {
        const Ref<SceneObject> found = SceneObject::find("ComingSoon")->findChild(part);
        return found->isActiveInHierarchy() ? found->component<Text>()->text() : "hidden";
    };
    const auto header = Template("SeasonRoomHeader").instantiate<SeasonRoomHeaderView>();
    header->Show();
    announceSeason(SeasonRoomID::Thessamir);
    show({.id = 1013, .hint = 1}, SampleRoom{}.record());
    EXPECT_EQ(text("SeasonClock"), "2d 23h");

    // Jumps to just under two seconds before the end of the three days. Half a second later about
    // 1.5 seconds remain, shown as "1s", and the next wait crosses the end.
    Clock::advance(3 * day - 2);
    wait(0.5);
    EXPECT_EQ(text("SeasonClock"), "1s");
    wait(2);
    EXPECT_EQ(text("SeasonClock"), "");
    EXPECT_FALSE(SceneObject::find("SeasonClocks")) << "the clock goes at the end";

    // The season's room closes with it, and the placeholder takes its place until the next start.
    announceSeason(SeasonRoomID::None);
    card->UpdateDisplay();
    EXPECT_FALSE(header->isActiveInHierarchy());
    EXPECT_EQ(placeholder("SeasonStartsIn"), "Coming Soon");
    EXPECT_EQ(placeholder("TimeLeft"), "hidden");

    // The season after the next, which lies ahead, as a period of its own that --config may give.
    features().m_seasonOptions = StartupFeatureConfiguration::builtInSeason(utcNow() + std::chrono::weeks{4});
    EXPECT_EQ(features().GetSeasonRoomName(), "Murrowin");
    card->UpdateDisplay();
    EXPECT_EQ(placeholder("SeasonStartsIn"), "Starts in:");
    // The start is four weeks ahead, and the little time that has passed since turns 28 days into
    // 27 days and 23 full hours.
    EXPECT_EQ(placeholder("TimeLeft"), "27d 23h");

    // Murrowin's season under way: its header stays away.
    Clock::advance(28 * day);
    announceSeason(SeasonRoomID::Murrowin);
    header->Show();
    wait(0.5);
    // The season is confirmed as running, so the header is absent because of which season it is
    // and not for want of one.
    EXPECT_TRUE(SeasonRoomManager::IsSeasonRoomOngoing());
    EXPECT_FALSE(header->isActiveInHierarchy());
}

TEST(RewardProgressTest, IsNeitherEmptyNorFullTooSoon) {
    // The extra parentheses are needed: without them the preprocessor would split the braces at
    // their commas into several macro arguments.
    EXPECT_EQ((RewardProgress{0, 10, 4}.percent()), 0);
    EXPECT_FLOAT_EQ((RewardProgress{0, 10, 4}.nextShare()), 0.4F);
    // Any progress shows at least 1 percent, though 1 of 300 is only a third of one, and 299 of
    // 300 stays at 99, so the bar never reads full too early.
    EXPECT_EQ((RewardProgress{1, 300}.percent()), 1);
    EXPECT_EQ((RewardProgress{299, 300}.percent()), 99);
    EXPECT_TRUE((RewardProgress{8, 10, 2}.nextMatchFills()));
    // A goal of 0 cannot be filled, whatever the next match would bring.
    EXPECT_FALSE((RewardProgress{5, 0, 2}.nextMatchFillsWithBoost()));
}

TEST(GoldTopUpTest, RoundsThePriceUpToAtLeastOneGem) {
    // The price is gold divided by the factor, rounded up: 1001 / 100 gives 11. No gold still
    // costs one gem, and a factor of 0 also gives one gem instead of a division by zero.
    for (const auto& [gold, factor, gems] : {std::tuple(1000, 100, 10), {1001, 100, 11}, {0, 100, 1}, {500, 0, 1}})
        EXPECT_EQ(GoldTopUpManager::GetGemValue(gold, factor), gems);
}

} // namespace
} // namespace quorvel
