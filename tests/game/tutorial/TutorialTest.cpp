/*
 * Drives the tutorial through server replies and simulated time. Each test logs in through the
 * TestLounge or sets a state directly, steps the application's clock, and then looks at the flags
 * of FTUEModule, the objects on screen or the requests that were sent. The tests cover who skips
 * the tutorial, what later profiles may change, how long it waits for a cue, how it starts its
 * match and how its steps follow one another.
 */
#include "game/tutorial/FTUEModule.h"

#include "../support/TestLounge.h"
#include "../ui/UiTest.h"
#include "game/model/ApplicationModel.h"
#include "game/model/config/StartupFeatureConfiguration.h"
#include "game/model/cues/Inventory.h"
#include "game/model/records/vOLocationData.h"
#include "game/model/records/vORoomData.h"
#include "game/model/shop/ProductProvider.h"
#include "game/shell/PreloaderManager.h"
#include "game/tutorial/FTUEApplicationView.h"

namespace quorvel {

namespace {

class Tutorial : public UiTest {
protected:
    // The body runs after the members are made, so the lounge is already the game's connection
    // when the tutorial is initialised.
    Tutorial() { tutorial.Initialize(); }

    // Sends the login reply first and then an empty profile, so a test sees the tutorial after
    // both have been handled.
    void logIn(const LoginRecord& login) {
        lounge.receive(reply::LoungeLoginOK(login));
        profileArrives();
    }
    void profileArrives() { lounge.receive(reply::UserProfile({})); }
    // Counting also removes these requests, so each call reports those since the last one.
    // Requests of other kinds stay recorded.
    std::size_t completionsSent() { return lounge.takeSent(request::SetCompletedFTUE).size(); }

    TestLounge lounge;
    FTUEModule& tutorial = FTUEModule::Instance();
};

// The age limit is exactly a day: 86,400 seconds still gets the tutorial and 86,401 does not. An
// account that skips it is reported to the server as completed, unless the login already says so,
// which is why the last case expects no request.
TEST_F(Tutorial, IsSkippedForAnAccountThatIsOldOrPromoted) {
    const struct {
        LoginRecord login;
        bool finished;
        std::size_t completions;
    } cases[]{
        {{.secondsSinceCreated = 86'400}, false, 0},
        {{.secondsSinceCreated = 86'401}, true, 1},
        {{.divisionID = 2}, true, 1},
        {{.completedFtue = true}, true, 0},
    };
    for (const auto& [login, finished, completions] : cases) {
        // The cases share one tutorial, so the flag from the case before must be cleared.
        tutorial.IsEligibleForInterstitial = false;
        logIn(login);
        EXPECT_EQ(tutorial.HasFinishedFTUE, finished);
        EXPECT_EQ(tutorial.IsEligibleForInterstitial, finished);
        EXPECT_EQ(completionsSent(), completions);
    }
}

TEST_F(Tutorial, LaterProfilesUndoNeitherItsProgressNorItsEnd) {
    logIn({});
    EXPECT_FALSE(tutorial.InGameControlsUnlocked);
    // Stands for a player who is midway, with the controls already unlocked. The next profile must
    // not lock them again.
    tutorial.SetFTUEStates(FTUEStates::STATE_5);
    tutorial.InGameControlsUnlocked = true;
    profileArrives();
    EXPECT_TRUE(tutorial.InGameControlsUnlocked);

    tutorial.FTUEFinalFromPromotionSequence();
    profileArrives();
    EXPECT_TRUE(tutorial.HasFinishedFTUE);
    EXPECT_EQ(tutorial.GetCurrentState(), FTUEStates::NONE);
    EXPECT_FALSE(tutorial.IsEligibleForInterstitial);
    // Nothing was counted earlier in this test, so the 1 covers both profiles and the ending: the
    // last profile must not report completion again.
    EXPECT_EQ(completionsSent(), 1U);
}

TEST_F(Tutorial, GivesUpOnceOnACueThatNeverComes) {
    features().m_FTUEWW3_isOn = false;
    logIn({});
    // A second profile during the wait must not begin a second one, which would show up as two
    // popups below.
    profileArrives();
    // No popup at 99 seconds and exactly one at 102 puts the limit between the two.
    Application::stepSeconds(99);
    EXPECT_THAT(findComponents<BasePopup>(), testing::IsEmpty());
    Application::stepSeconds(3);
    ASSERT_THAT(findComponents<BasePopup>(), testing::SizeIs(1));
    EXPECT_EQ(textOf(findComponent<BasePopup>()->object(), "Title"), "SETUP ISSUE");
}

TEST_F(Tutorial, StartsItsMatchInThePracticeRoomOnceTheCueIsThere) {
    const Template empty = Template::fromText("Empty", "Scene {}");
    Scenes::setBuildList({{"Boot", empty}, {"Application", empty}, {"GameScene", empty}});
    Scenes::load(PreloaderManager::applicationScene);
    Template("Preloader").instantiate();
    // A reference to the model's own pointer, so the room set on the next line is seen by the
    // game.
    auto& practice = applicationModel().PracticeRoom = std::make_shared<vOLocationData>();
    practice->CurrentRoom = std::make_shared<Room>(4, 0, 2, 0, 0, 1, Room::practiceHint, std::vector<Wager>(1),
                                                   std::vector<RoomReward>(), 0);
    features().m_FTUEWW3_isOn = false;
    logIn({});
    // Long enough for the match to start if it did not wait for the cue, yet well short of the
    // time at which the tutorial gives up.
    Application::stepSeconds(30);
    EXPECT_FALSE(PreloaderManager::Instance().IsInGame);

    ProductProvider::getProductProvider();
    // The stats and the inventory name the same cue, 1, and the stats arrive first.
    lounge.receive(reply::CueStats({.cues = {{.cueID = 1, .rarity = 1}}}));
    Inventory::getInventory().addCue(1, 1);
    // The game scene is made behind the loading bar over some forty frames.
    Application::stepSeconds(2);
    EXPECT_TRUE(PreloaderManager::Instance().IsInGame && PreloaderManager::IsGameSceneLoaded());
    EXPECT_EQ(applicationModel().CurrentRoomData->RoomId, "4");
    EXPECT_EQ(applicationModel().CurrentRoomData->EntryFee, 50);
}

TEST_F(Tutorial, StepsSkipCloseAndMoveOnByThemselves) {
    const auto root = build(R"(Node {
        Script { type: "FTUEApplicationView"; property list<Item> m_states: [a, b, c]; property Item m_background: dim }
        Node { id: dim; objectName: "Dim" }
        Node { id: a; objectName: "A"; Script { type: "FTUEWrapper"; property int state: 1; property bool m_isAutoSkip: true } }
        Node { id: b; objectName: "B"; Script { type: "FTUEWrapper"; property int state: 2; property int m_duration: 1500
            property bool m_isAutoClose: true; property bool m_isAutoNext: true } }
        Node { id: c; objectName: "C"; Script { type: "FTUEWrapper"; property int state: 3; property bool m_isOverlay: false } }
    })");
    const auto shown = [&] {
        // Joins the names of the active children in tree order, so "DimB" means that the
        // background and step B are showing and nothing else is.
        std::string names;
        for (const auto& child : root->children())
            names += child->isActiveSelf() ? child->name() : "";
        return names;
    };
    tutorial.SetFTUEStates(FTUEStates::STATE_1);
    root->component<FTUEApplicationView>()->Show();
    // Step A skips itself, so B is up from the start and lasts 1.5 seconds. It still shows at 1.4
    // seconds, and by 1.6 it has closed and moved on to C. C is no overlay, so the background goes
    // too.
    Application::stepSeconds(1.4);
    EXPECT_EQ(shown(), "DimB");
    Application::stepSeconds(0.2);
    EXPECT_EQ(shown(), "C");
    EXPECT_EQ(tutorial.GetCurrentState(), FTUEStates::STATE_3);
}

} // namespace

} // namespace quorvel
