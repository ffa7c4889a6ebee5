/*
 * Plays the end of a match against a real overlay, scene and wallet, and checks what the player
 * sees and what the rest of the game is told. The fixture sets up a paid match and collects the
 * two home signals in homeSignals. Most tests call finish, which puts the result into the mediator
 * and then shows the overlay, and move time on with Application steps. Leaving shows up as exactly
 * two signals, while the answers to a rematch land in trace. The last test runs the same results
 * through the popup instead of the overlay.
 */
#include "game/gameover/GameOverOverlayView.h"

#include "../ui/UiTest.h"
#include "base/Strings.h"
#include "engine/scene/Scenes.h"
#include "game/gameover/GameOverMediator.h"
#include "game/home/sequence/HomeSequenceManager.h"
#include "game/model/ApplicationModel.h"
#include "game/model/config/StartupFeatureConfiguration.h"
#include "game/model/player/Wallet.h"
#include "game/model/records/vOPlayerData.h"
#include "game/model/records/vORoomData.h"
#include "game/rooms/model/RoomManager.h"
#include "game/shell/PreloaderManager.h"

namespace quorvel {
namespace {

using testing::ElementsAre;

/// A match for 1000 a player with a house fee of 200, and the result overlay that ends it.
class GameOver : public UiTest, public Tracked {
protected:
    // The wager given to the room manager equals the room's entry fee, so pot and stake agree. The
    // listener keeps just the two signals of the way home, each as its number and payload, so a
    // test can check their order and count in one comparison.
    GameOver() {
        features().m_rematchAllowed = true;
        ApplicationModel& model = applicationModel();
        model.PlayerData = std::make_shared<vOPlayerData>(vOPlayerData{.UserId = "7", .PlayerName = "Ada"});
        model.OpponentData = std::make_shared<vOPlayerData>(vOPlayerData{.UserId = "8", .PlayerName = "Bella"});
        model.CurrentRoomData = std::make_shared<vORoomData>();
        model.CurrentRoomData->EntryFee = 1000;
        RoomManager::getRoomManager().setCurrentWager(1000);
        Wallet::getWallet().changeBalance(CurrencyType::Chips, 5000);
        model.BroadCastLocalAction.add(this, [this](const LocalSignal& signal) {
            if (signal.EventType == LocalEvents::GameOverDataFlag ||
                signal.EventType == LocalEvents::FromGameOverToHomeScreen)
                homeSignals.push_back(fmt::format("{} {}", static_cast<int>(signal.EventType),
                                                  signal.Payload ? signal.Payload->text() : ""));
        });
        // The way home switches back to the menus.
        Scenes::setBuildList({{"Boot", Template::fromText("Boot", "Scene {}")},
                              {"Application", Template::fromText("Menus", "Scene { Node { objectName: \"Home\" } }")}});
        Scenes::load(PreloaderManager::applicationScene);
        overlay = Template("GameOverOverlay").instantiate<GameOverOverlayView>();
        Application::step();
    }

    /// The result as the head-up display hands it over, with the rematch time that the server offered less 5 s.
    void finish(bool won, int rematchSeconds) {
        // The result goes in before Show. The step afterwards gives the overlay a frame before a
        // test reads its texts.
        GameOverMediator::current().SetResults(won, rematchSeconds, note("yes"), note("no"), 200);
        overlay->Show();
        Application::step();
    }

    // Walks down one name at a time, so "ResultPot/PotTitle" looks for PotTitle only under
    // ResultPot. Each name on the path must exist.
    std::string text(std::string_view path) const {
        Ref<SceneObject> node = overlay->object();
        for (const auto& part : strings::split(path, '/'))
            node = node->findChild(part);
        return node->component<Text>()->text();
    }
    // Asks for activity in the hierarchy, so a node under a hidden parent counts as hidden even if
    // it is switched on itself.
    bool shown(std::string_view name) const { return overlay->object()->findChild(name)->isActiveInHierarchy(); }

    Ref<GameOverOverlayView> overlay;
    // The signals of leaving, in the order of arrival. A test that shows several results clears it
    // before each one.
    std::vector<std::string> homeSignals;
};

// Two stakes of 1000 make the pot of 2K. Once the payout animation is over, the winner's side
// holds 2000 - 200 = 1.8K, the loser's side stays blank, and the pot shows the 200 that is left
// under a new title.
TEST_F(GameOver, PaysThePotToTheWinnerLessTheHouseFee) {
    finish(true, 0);
    EXPECT_EQ(overlay->prizePotText(), "2K");
    EXPECT_EQ(text("ResultPot/PotTitle"), "PRIZE POT");
    Application::stepSeconds(6);
    EXPECT_EQ(overlay->prizePotText(), "200");
    EXPECT_EQ(text("ResultPlayer/MoneyText"), "1.8K <sprite name=smallCoin>");
    EXPECT_EQ(text("ResultOpponent/MoneyText"), "");
    EXPECT_EQ(text("ResultPot/PotTitle"), "HOUSE FEE");
}

// Each case takes another way out of the same overlay, and each must give one pair of signals.
// Sending the pair twice would start the way home twice, and a different payload in one of them
// would report the wrong result.
TEST_F(GameOver, AnnouncesEachResultOnceHoweverItIsLeft) {
    const struct {
        const char* way;
        bool won;
        void (*leave)(GameOverOverlayView&);
    } cases[]{
        // The countdown of 3 s runs out, and the grace period goes home unless the player went first.
        {"grace period", false, [](GameOverOverlayView&) {}},
        {"home in the grace period", false,
         [](GameOverOverlayView& view) {
             // 4 s is past the countdown of 3 s but still within the grace period, so this click
             // competes with the automatic leave.
             Application::stepSeconds(4);
             view.ClickedHome();
         }},
        {"home at once", false, [](GameOverOverlayView& view) { view.ClickedHome(); }},
        // The match controller leaves after a refusal; a win's leaderboard may never come then.
        {"refused after a win", true,
         [](GameOverOverlayView& view) {
             // GotoHomeNow has to leave even though no leaderboard word has come for this win. The
             // click after it checks that a result already announced is not announced again.
             view.OpponentUnavailable();
             view.rematchController()->HideRematchNotice();
             Application::stepSeconds(5);
             view.GotoHomeNow();
             view.ClickedHome();
         }},
    };
    for (const auto& [way, won, leave] : cases) {
        SCOPED_TRACE(way);
        HomeSequenceManager::GetInstance().GoingToGame();
        homeSignals.clear();
        finish(won, 3);
        leave(*overlay);
        // Longer than the countdown of 3 s and the grace of about 5 s together, so a second,
        // automatic leave would have happened by now and would show up as extra signals.
        Application::stepSeconds(15);
        const std::string result = won ? R"({"playerWin":true})" : R"({"playerWin":false})";
        EXPECT_THAT(homeSignals, ElementsAre("31 " + result, "30 " + result));
        EXPECT_FALSE(overlay->isActiveInHierarchy());
    }
}

// A game with no rematch to offer, such as one against the computer: its countdown of 0 s runs out at once, and the
// grace period after it goes home by itself, but only for a player who could have afforded a rematch.
TEST_F(GameOver, AResultWithoutARematchLeavesAfterTheGraceOnlyWhenTheFeeIsCovered) {
    const struct {
        const char* chips;
        std::int64_t change;
        bool leaves;
    } cases[]{
        {"covering the fee", 0, true},
        {"short of the fee", -4500, false},
    };
    for (const auto& [chips, change, leaves] : cases) {
        SCOPED_TRACE(chips);
        // The fixture added 5000 chips. The second case takes 4500 of them away, which leaves too
        // little for the entry fee of 1000.
        Wallet::getWallet().changeBalance(CurrencyType::Chips, change);
        homeSignals.clear();
        finish(false, 0);
        // The checks at 4.5 s and 5.5 s bracket the end of the grace period. The 30 s that follow
        // show that a player short of the fee is not sent home later either.
        Application::stepSeconds(4.5);
        EXPECT_TRUE(overlay->isActiveInHierarchy());
        Application::stepSeconds(1);
        EXPECT_EQ(overlay->isActiveInHierarchy(), !leaves);
        Application::stepSeconds(30);
        EXPECT_EQ(overlay->isActiveInHierarchy(), !leaves);
        EXPECT_THAT(homeSignals, testing::SizeIs(leaves ? 2 : 0));

        // In the first case the overlay has already left, so the click must add nothing to the two
        // signals. In the second it is the click that brings them.
        overlay->ClickedHome();
        Application::stepFrames(2);
        EXPECT_FALSE(overlay->isActiveInHierarchy());
        EXPECT_THAT(homeSignals, testing::SizeIs(2));
    }
}

// A win stays on the overlay until the league has counted the match, so the first click sends
// nothing. Only two frames pass after each click, far less than the grace period, so the automatic
// leave cannot be what sends the signals.
TEST_F(GameOver, WaitsForAWinsLeaderboardBeforeGoingHome) {
    HomeSequenceManager::GetInstance().GoingToGame();
    finish(true, 0);
    overlay->ClickedHome();
    Application::stepFrames(2);
    EXPECT_THAT(homeSignals, testing::IsEmpty());
    HomeSequenceManager::GetInstance().LeaderboardTriggeredAfterGame();
    overlay->ClickedHome();
    Application::stepFrames(2);
    EXPECT_THAT(homeSignals, testing::SizeIs(2));
}

TEST_F(GameOver, KeepsARefusalThatCameBeforeTheResult) {
    // Does by hand what finish does, because the refusal has to fall between SetResults and Show.
    // Showing the overlay must not wipe the callout or bring back the button and countdown,
    // although 15 s were on offer.
    GameOverMediator::current().SetResults(false, 15, note("yes"), note("no"), 200);
    overlay->OpponentUnavailable();
    overlay->rematchController()->HideRematchNotice();
    overlay->Show();
    Application::step();
    EXPECT_TRUE(shown("OpponentCallout"));
    EXPECT_EQ(text("OpponentCallout/CalloutText"), "I'm not available!");
    EXPECT_FALSE(shown("Rematch"));
    EXPECT_FALSE(shown("RematchCountdown"));
}

TEST_F(GameOver, StartsTheRematchWhenBothHaveAsked) {
    finish(false, 15);
    EXPECT_EQ(text("RematchCountdown/CountdownText"), "<color=#CCCCFF>CONFIRM IN: 15</color>");
    // The tap runs the yes callback, hides the button and puts up the player's own callout at
    // once. The countdown goes on, now worded as waiting for the opponent.
    tap(overlay->object()->findChild("Rematch"));
    EXPECT_EQ(trace, "yes");
    EXPECT_FALSE(shown("Rematch"));
    EXPECT_EQ(text("PlayerCallout/CalloutText"), "Let's play again!");
    Application::step();
    EXPECT_THAT(text("RematchCountdown/CountdownText"), testing::HasSubstr("WAITING IN: 15"));
    // Home is clicked after the player has agreed to a rematch. The empty homeSignals at the end
    // prove that it does not take the player out of it.
    overlay->ClickedHome();

    bool started = false;
    // The opponent's callout appears at once and the callback follows within 0.6 s. The 30 s after
    // that outlast the countdown of 15 s and the grace period, so neither may still send the
    // player home or answer a second time.
    overlay->StartRematch([&started] { started = true; });
    EXPECT_EQ(text("OpponentCallout/CalloutText"), "Let's play again!");
    Application::stepSeconds(0.6);
    EXPECT_TRUE(started);
    Application::stepSeconds(30);
    EXPECT_THAT(homeSignals, testing::IsEmpty());
    EXPECT_EQ(trace, "yes");
}

// The mediator outlives the overlay, so a destroyed overlay must no longer be reached by it. The
// new result carries empty callbacks, and the 30 s would be enough for a countdown left running to
// go home.
TEST_F(GameOver, AnOverlayThatIsGoneHearsNoMoreResults) {
    finish(true, 15);
    overlay->object()->destroy();
    Application::step();
    GameOverMediator::current().SetResults(false, 15, {}, {}, 0);
    GameOverMediator::current().EnableRematch(true);
    Application::stepSeconds(30);
    EXPECT_THAT(homeSignals, testing::IsEmpty());
}

TEST_F(GameOver, PopupOffersTheRematchWhileItsCountRuns) {
    // Clears trace after setting the result, so that afterwards it holds only the answer given in
    // this opening.
    const auto open = [this](int rematchSeconds) {
        GameOverMediator::current().SetResults(true, rematchSeconds, note("yes"), note("no"), 200);
        trace.clear();
        popups->OpenPopup(PopupId::GameOverPopup);
        Application::step();
        return SceneObject::find("GameOverPopup");
    };
    const auto rematchOffered = [](const Ref<SceneObject>& popup) {
        return popup->findChild("RematchButton")->get("interactable").flag();
    };

    // No rematch time means dashes for the count and a button that cannot be pressed. Continue
    // answers no and closes the popup, but sends no home signals itself.
    Ref<SceneObject> popup = open(0);
    EXPECT_EQ(textOf(popup, "Countdown"), "-- : --");
    EXPECT_FALSE(rematchOffered(popup));
    EXPECT_EQ(textOf(popup, "PrizeText"), "1.8K <sprite name=smallCoin>");
    tap(popup->findChild("Continue"));
    EXPECT_EQ(trace, "no");
    EXPECT_THAT(homeSignals, testing::IsEmpty());
    EXPECT_FALSE(popups->IsDisplayed(PopupId::GameOverPopup));

    popup = open(15);
    EXPECT_THAT(textOf(popup, "Countdown"), testing::HasSubstr(">15<"));
    EXPECT_TRUE(rematchOffered(popup));
    tap(popup->findChild("RematchButton"));
    EXPECT_EQ(trace, "yes");
    EXPECT_FALSE(popups->IsDisplayed(PopupId::GameOverPopup));

    // After 16 s the count of 15 s has run out. The offer lapses, yet the popup stays open until
    // the player closes it.
    popup = open(15);
    Application::stepSeconds(16);
    EXPECT_FALSE(rematchOffered(popup));
    EXPECT_TRUE(popups->IsDisplayed(PopupId::GameOverPopup));
}

} // namespace
} // namespace quorvel
