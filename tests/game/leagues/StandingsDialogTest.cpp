#include "base/Clock.h"
#include "base/Scheduler.h"
#include "engine/ui/ScrollView.h"
#include "game/leagues/LeagueDataManager.h"
#include "game/leagues/LeagueMessages.h"
#include "game/leagues/model/CountdownTimer.h"
#include "game/leagues/standings/ZorvenLeagueDivisionRenderer.h"
#include "game/leagues/standings/ZorvenLeagueInnerRenderer.h"
#include "game/leagues/standings/ZorvenleagueDialogView.h"
#include "game/model/ApplicationModel.h"
#include "game/model/player/UserProfileManager.h"
#include "game/model/records/vOPlayerData.h"
#include "game/support/TestLounge.h"
#include "game/ui/UiTest.h"

#include <fmt/format.h>

#include <cmath>
#include <numeric>

namespace quorvel {
namespace {

constexpr std::int64_t me = 7;

/// `size` places with the player at `rank`, scores falling by 1000 a place; the places in `broke` have won nothing.
std::vector<LeagueStandingRecord> places(int rank, int size, const std::vector<int>& broke = {}) {
    std::vector<LeagueStandingRecord> rows;
    for (int place = 1; place <= size; ++place) {
        const bool zero = std::ranges::find(broke, place) != broke.end();
        rows.push_back({.rank = place,
                        .userID = place == rank ? me : 1000 + place,
                        .score = zero ? 0 : 100'000 - 1000 * place,
                        .dataString = fmt::format("2\r4\r7\rPlayer{}", place)});
    }
    return rows;
}

class StandingsDialog : public UiTest {
protected:
    void SetUp() override {
        UserProfileManager::getUserProfileManager();
        LeagueDataManager::Instance().Initialize();
        applicationModel().PlayerData = std::make_shared<vOPlayerData>();
        lounge.announceUser();
    }

    void enter(int division, int rank, int highest = 0, const std::vector<int>& broke = {}) {
        receive(reply::UserProfile(
            UserProfileRecord{.userProfileID = me, .allTimeHighestDivisionID = std::max(division, highest)}));
        receive(leagueLogin(division, 12, highest));
        receive(fullDivisionList());
        receive(reply::MasterLeaderboardOK(division, places(rank, 50, broke)));
        receive(reply::TopLeaderboard(11, places(0, 20)));
        LeagueDataManager& league = LeagueDataManager::Instance();
        ApplicationModel& model = applicationModel();
        model.DivisionDataList = league.GetDivisionData();
        model.LeaderboardDataList = league.GetCurrentLeaderboardData();
        model.TopLeaderBoardDataList = league.GetTopLeaderboardData();
    }

    void receive(const Bytes& message) {
        lounge.receive(message);
        Scheduler::stepFrames(2);
    }

    Ref<ZorvenleagueDialogView> open() {
        dialogs->OpenDialog(DialogId::ZorvenleagueDialog);
        wait(1.5);
        return dialogs->findDialog(DialogId::ZorvenleagueDialog).as<ZorvenleagueDialogView>();
    }

    static void wait(double seconds) {
        for (double passed = 0; passed < seconds; passed += Clock::frameSeconds)
            Application::step();
    }

    /// Where each place stands against the zone lines: 'p' above promotion, 'm' between, 'd' below demotion.
    static std::string zones(const ZorvenLeagueDivisionRenderer& block) {
        const int promotion = block.object()->findChild("PromotionLine")->siblingIndex();
        const int demotion = block.object()->findChild("DemotionLine")->siblingIndex();
        std::string zones;
        for (const auto& row : block.rows()) {
            const int at = row->siblingIndex();
            zones += at < promotion ? 'p' : at < demotion ? 'm' : 'd';
        }
        return zones;
    }

    /// Also when it is hidden.
    Ref<SceneObject> part(std::string_view name) const {
        return dialogs->findDialog(DialogId::ZorvenleagueDialog)->object()->findChild(name);
    }

    /// A row's items are made as it comes near the view; this one is made now if it was not yet.
    static std::string textIn(const Ref<SceneObject>& row, std::string_view name) {
        if (const auto standing = row->component<ZorvenLeagueInnerRenderer>())
            standing->MakeLook();
        return row->findChild(name)->component<Text>()->text();
    }

    TestLounge lounge;
};

TEST_F(StandingsDialog, ABracketOfFiftyFallsIntoItsZonesAndScrollsToThePlayer) {
    std::vector<int> broke(20);
    std::iota(broke.begin(), broke.end(), 31);
    enter(7, 20, 0, broke);
    const auto dialog = open();
    ASSERT_TRUE(dialog);
    const auto block = dialog->blockOf(7);
    ASSERT_TRUE(block);
    ASSERT_EQ(block->rows().size(), 50U);
    // Places that have won nothing are demoted whatever their place, and keep their order below the line.
    EXPECT_EQ(zones(*block), std::string(10, 'p') + std::string(20, 'm') + std::string(20, 'd'));
    const auto line = block->object()->findChild("DemotionLine");
    ASSERT_TRUE(line);
    for (int place = 31; place <= 50; ++place)
        EXPECT_EQ(block->GetPlayerElement(place)->siblingIndex(), line->siblingIndex() + place - 30) << place;

    // Only the player's division and the top list have rows; the own row reads "You" on this page only.
    for (const int other : {1, 6, 8, 11})
        EXPECT_TRUE(dialog->blockOf(other)->rows().empty()) << other;
    EXPECT_EQ(dialog->blockOf(0)->rows().size(), 20U);
    const auto own = block->GetUserPlayerElement();
    ASSERT_EQ(own, block->rows().at(19));
    EXPECT_EQ(textIn(own, "Name"), "You");
    EXPECT_NE(applicationModel().LeaderboardDataList.at(19)->PlayerName, "You");

    // Scrolled to the player: the row stands in the view, its copy is away, and the division's header, scrolled
    // past, floats over the top of the view.
    const Bounds view = part("Standings")->worldBounds();
    EXPECT_TRUE(view.contains(own->worldBounds().center()));
    EXPECT_FALSE(part("FloatingRow")->isActiveSelf());
    EXPECT_TRUE(part("FloatingDivision")->isActiveSelf());

    // At the top of the page the own row is below the view, so its copy floats at the bottom, and the header is not
    // passed yet.
    part("Standings")->component<ScrollView>()->setVerticalPosition(1);
    wait(0.2);
    const auto floating = part("FloatingRow");
    EXPECT_TRUE(floating->isActiveSelf());
    EXPECT_NEAR(floating->worldBounds().min.y, view.min.y, 0.01);
    EXPECT_EQ(textIn(floating, "Place"), "20");
    EXPECT_FALSE(part("FloatingDivision")->isActiveSelf());
}

TEST_F(StandingsDialog, TheOwnRowIsLitAndItsTextsTurnDark) {
    enter(7, 20);
    const auto block = open()->blockOf(7);
    ASSERT_TRUE(block);
    // As 0xRRGGBB.
    const auto placeColour = [](const Ref<SceneObject>& row) {
        textIn(row, "Place");
        const Color colour = row->findChild("Place")->component<Text>()->color();
        const auto byte = [](float share) { return static_cast<std::uint32_t>(std::lround(share * 255)); };
        return byte(colour.r) << 16 | byte(colour.g) << 8 | byte(colour.b);
    };
    EXPECT_EQ(placeColour(block->GetUserPlayerElement()), 0x3E2C8FU);
    EXPECT_EQ(placeColour(block->GetPlayerElement(21)), 0xFFC940U);
    EXPECT_EQ(placeColour(part("FloatingRow")), 0x3E2C8FU);
}

TEST_F(StandingsDialog, TheTopDivisionPaysGemsByPlace) {
    enter(11, 3);
    const auto block = open()->blockOf(11);
    ASSERT_EQ(block->rows().size(), 50U);
    const std::pair<int, const char*> prizes[] = {{1, "3K"},  {2, "2.5K"}, {3, "2K"},   {4, "1.5K"}, {5, "1K"},
                                                  {6, "600"}, {11, "300"}, {21, "100"}, {36, "0"}};
    for (const auto& [place, gems] : prizes)
        EXPECT_EQ(textIn(block->GetPlayerElement(place), "Gems"),
                  std::string(gems) + " <sprite name=\"smallDiamondLight\">")
            << "place " << place;
    EXPECT_TRUE(block->object()->findChild("WeeklyPrize")->isActiveSelf());
    EXPECT_FALSE(block->object()->findChild("DemotionLine")->isActiveSelf() &&
                 block->object()->findChild("PromoteAt")->isActiveSelf());
}

TEST_F(StandingsDialog, DivisionsBelowTheBestEverAreShownAsPassed) {
    enter(7, 20, 9);
    const auto dialog = open();
    for (int division = 1; division <= 11; ++division)
        EXPECT_EQ(dialog->blockOf(division)->object()->findChild("Complete")->isActiveSelf(), division < 9) << division;
    EXPECT_TRUE(part("FloatingDivision")->findChild("Complete")->isActiveSelf());
    // Only the blocks that list rows make their zone lines.
    EXPECT_FALSE(dialog->blockOf(6)->object()->findChild("DemotionLine"));
    EXPECT_TRUE(dialog->blockOf(7)->object()->findChild("DemotionLine")->isActiveSelf());
}

TEST_F(StandingsDialog, TheFirstBracketedDivisionHasNoDemotion) {
    enter(6, 20);
    const auto block = open()->blockOf(6);
    ASSERT_TRUE(block);
    EXPECT_TRUE(block->object()->findChild("PromotionLine")->isActiveSelf());
    EXPECT_FALSE(block->object()->findChild("DemotionLine")->isActiveSelf());
    EXPECT_FALSE(block->object()->findChild("PromoteAt")->isActiveSelf());
}

TEST_F(StandingsDialog, PrizesAreWrittenWithAllTheirDigits) {
    enter(7, 20);
    // The prize of a division is that of the one above it.
    const auto& divisions = applicationModel().DivisionDataList;
    (*std::ranges::find(divisions, 7, &vODivisionData::DivisionId))->WeeklyGemPrize = 9'007'199'254'740'993;
    const auto block = open()->blockOf(6);
    EXPECT_EQ(block->object()->findChild("Prize")->component<Text>()->text(),
              "9,007,199,254,740,993 <sprite name=\"smallDiamondLight\">");
}

TEST_F(StandingsDialog, ClosesAtTheEndOfTheCycleAndWhenTheConnectionCloses) {
    enter(7, 20);
    ASSERT_TRUE(open());
    CountdownTimer::Instance().StartCountdown(900, 600'000);
    wait(1.2);
    EXPECT_FALSE(dialogs->findDialog(DialogId::ZorvenleagueDialog));

    CountdownTimer::Instance().StartCountdown(60'000, 600'000);
    ASSERT_TRUE(open());
    broadcast(LocalEvents::ConnectionClosed);
    wait(0.1);
    EXPECT_FALSE(dialogs->findDialog(DialogId::ZorvenleagueDialog));
}

} // namespace
} // namespace quorvel
