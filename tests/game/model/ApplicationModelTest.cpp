/*
 * Checks how screen changes become histories and signals, how start-up JSON becomes typed records,
 * and how records clone and filter. The first two tests drive the shared applicationModel()
 * through broadcast, changeScreen and Back, then read its histories and a recorder subscribed to
 * its two signals. The JSON tests look at the fields a text gives and at those it leaves out. The
 * value object tests build records by hand and compare pointers, which tells a shared record from
 * a copied one.
 */
#include "game/model/ApplicationModel.h"
#include "game/model/cues/InventoryCue.h"
#include "game/model/records/StartupRecords.h"
#include "game/model/records/vOCueCardData.h"
#include "game/model/records/vODivisionData.h"
#include "game/model/records/vOLocationData.h"
#include "game/model/records/voNavigationData.h"

#include <gmock/gmock.h>

namespace quorvel {
namespace {

using testing::ElementsAre;

// Subscribes while it is being constructed, so it hears only what is sent afterwards. The Back
// test relies on this by creating it after its two opening screen changes, which therefore do not
// count.
struct SignalRecorder : Tracked {
    SignalRecorder() {
        applicationModel().BroadCastLocalAction.add(this,
                                                    [this](const LocalSignal& signal) { local.push_back(signal); });
        applicationModel().BroadCastAnimationSignalAction.add(
            this, [this](const AnimationSignal& signal) { animations.push_back(signal.EventType); });
    }

    std::vector<LocalSignal> local;
    std::vector<LocalEvents> animations;
};

TEST(ApplicationModel, OnlyScreenChangesWithAPayloadEnterTheHistories) {
    const SignalRecorder heard;
    // Neither of the first two signals may leave a trace in the histories: this one changes the
    // screen but has no payload, and the next carries only an Id.
    broadcast(LocalEvents::ChangeScreen);
    broadcast(LocalEvents::CueSelectedFromBooster, {.Id = 7});
    changeScreen(ScreenNames::MainHomeScreen, NavigationButtonId::Home);

    EXPECT_EQ(heard.local.size(), 3U);
    EXPECT_EQ(applicationModel().PageHistory.size(), 1U);
    EXPECT_THAT(applicationModel().NavigationHistory, ElementsAre(NavigationButtonId::Home));
}

TEST(ApplicationModel, BackReturnsToThePreviousScreenAndNoFurther) {
    changeScreen(ScreenNames::MainHomeScreen, NavigationButtonId::Home);
    changeScreen(ScreenNames::MatchMakingScreen, NavigationButtonId::Cues);
    const SignalRecorder heard;

    applicationModel().Back();
    // Only the home page is left by now, so this second call must send nothing; one local signal
    // in total proves it.
    applicationModel().Back();

    ASSERT_EQ(heard.local.size(), 1U);
    EXPECT_EQ(heard.local[0].Payload->Name, ScreenNames::MainHomeScreen);
    // The signal names the screen returned to but carries the navigation id of the screen being
    // left, hence Cues and not Home.
    EXPECT_EQ(heard.local[0].NavigationId, NavigationButtonId::Cues);
    EXPECT_THAT(heard.animations, ElementsAre(LocalEvents::AnimationEventAllowDataMovement));
    EXPECT_EQ(applicationModel().PageHistory.size(), 1U);
}

TEST(ModelManager, KeepsTheFirstModelOfAName) {
    const ApplicationModel* first = &applicationModel();
    ModelManager::Instance().AddModel(std::make_shared<ApplicationModel>(), ModelNames::MODEL_APPLICATION);
    EXPECT_EQ(ModelManager::Instance().GetModel(ModelNames::MODEL_APPLICATION).get(), first);
    EXPECT_EQ(ModelManager::Instance().GetModel("unknown"), nullptr);
}

TEST(StartupRecords, KeepFileOrderAndReadEnumsByNameOrNumber) {
    // The key "z" stands before "a" to show that records are not sorted by key. The number 6 reads
    // as Shop, whereas the text "shop" throws.
    const auto buttons = readStartupRecords<voNavigationData>(
        R"({"z": {"NavigationId": "Home", "NavigationGroup": "MainMenu"}, "a": {"NavigationId": 6}})");
    ASSERT_EQ(buttons.size(), 2U);
    EXPECT_EQ(buttons[0]->NavigationId, NavigationButtonId::Home);
    EXPECT_EQ(buttons[0]->NavigationGroup, NavigationGroups::MainMenu);
    EXPECT_EQ(buttons[1]->NavigationId, NavigationButtonId::Shop);
    EXPECT_THROW(readStartupRecords<voNavigationData>(R"({"a": {"NavigationId": "shop"}})"), std::invalid_argument);
}

TEST(StartupRecords, ReadColoursAndNestedRecordsOverTheDefaults) {
    const auto cards = readStartupRecords<vOCueCardData>(
        R"({"a": {"Pcolor": "FF0000", "Scolor": "#00FF00"}, "b": {"Pcolor": "nocolour"}})");
    EXPECT_EQ(ColorConverter::write(cards.at(0)->Pcolor), "FF0000");
    EXPECT_EQ(ColorConverter::write(cards.at(0)->Scolor), "00FF00");
    // An unreadable colour gives white instead of an exception, and the absent GraphicIndex keeps
    // its default of -1.
    EXPECT_EQ(cards.at(1)->Pcolor, Color::white());
    EXPECT_EQ(cards.at(1)->GraphicIndex, -1);

    const auto rooms = readStartupRecords<vOLocationData>(R"({"a": {"GatedWagerData": [{"RequiredRarity": 3}]}})");
    EXPECT_EQ(rooms.at(0)->GatedWagerData.at(0)->RequiredRarity, 3);
    EXPECT_EQ(rooms.at(0)->GatedWagerData.at(0)->RequiredCueId, -1);
}

TEST(ValueObjects, ADivisionsCloneCopiesTheChainAndSharesTheRows) {
    vODivisionData iron;
    iron.vOLeaderboardDataList = {std::make_shared<vOLeaderboardData>()};
    iron.NextDataBracket = std::make_shared<vODivisionData>();
    const auto copy = iron.Clone();
    // Equal lists of shared pointers mean the same row objects, not rows with equal contents.
    EXPECT_EQ(copy->vOLeaderboardDataList, iron.vOLeaderboardDataList);
    // Checked first because a null pointer would also differ from the source's bracket and let the
    // next line pass.
    ASSERT_TRUE(copy->NextDataBracket);
    EXPECT_NE(copy->NextDataBracket, iron.NextDataBracket);
}

TEST(ValueObjects, AGatedWagerFiltersByCueFamilyAndRarityButNotByLevel) {
    RecordList<vOCueCardData> cards;
    for (int rarity = 1; rarity <= 5; ++rarity) {
        const Cue cue{.cueID = rarity, .cueCategory = CueCategory{rarity}, .family = rarity % 2};
        cards.emplace_back(std::make_shared<vOCueCardData>())->InventoryCue =
            std::make_shared<InventoryCue>(cue, 1, false);
    }
    EXPECT_EQ(vOGatedWagerData{.RequiredCueLevel = 9}.GetEligibleCues(cards), cards);
    // The rarity is a minimum: 4 admits the cards of rarity 4 and 5, at indices 3 and 4.
    EXPECT_THAT(vOGatedWagerData{.RequiredRarity = 4}.GetEligibleCues(cards), ElementsAre(cards[3], cards[4]));
    // Zero is a real family here, not "no requirement"; rarities 2 and 4 have it, since family is
    // rarity % 2.
    EXPECT_THAT(vOGatedWagerData{.RequiredCueFamily = 0}.GetEligibleCues(cards), ElementsAre(cards[1], cards[3]));
    EXPECT_THAT(vOGatedWagerData{.RequiredCueId = 3}.GetEligibleCues(cards), ElementsAre(cards[2]));
}

} // namespace
} // namespace quorvel
