/*
 * Scene tests boot a small game of three scenes made from text templates and follow it to the
 * login screen, between screens, and into and out of the match scene. Time moves only when a test
 * steps it, so a load can be caught half done. Results are judged by which named nodes can be
 * found and how many scenes are loaded. The later tests need no scenes and check reactions to
 * maintenance notices, low memory, focus, resizing and button taps.
 */
#include "game/shell/PreloaderManager.h"

#include "../ui/UiTest.h"
#include "game/model/ApplicationModel.h"
#include "game/model/config/StartupFeatureConfiguration.h"
#include "game/network/MessagePropegator2.h"
#include "game/rooms/GameSceneSwitch.h"
#include "game/shell/CoreManager.h"
#include "game/shell/GameLifecycleManager.h"
#include "game/shell/SFXManager.h"
#include "game/shell/ScreenManager.h"
#include "game/shell/UnplayedMatch.h"
#include "game/ui/BaseScreen.h"
#include "game/ui/sound/AudioManager.h"
#include "support/LogCapture.h"

namespace quorvel {

namespace {

class SceneLoading : public UiTest {
protected:
    SceneLoading() {
        // The list has to be set before the load below, which asks for a scene by name. Only
        // "Home" starts active among the screens, so finding "Login" after boot shows that a
        // screen change has already run.
        Scenes::setBuildList({
            {"Boot", Template::fromText("Boot", "Scene { Preloader {} }")},
            {"Application", Template::fromText("Menus", R"(Scene {
                Node { id: camera; objectName: "ApplicationCamera"; Camera {} }
                Node { Script { type: "ScreenManager"; property Item m_screenHolder: all; property Item m_applicationCamera: camera } }
                Node { id: all
                    Node { objectName: "Home"; Script { type: "BaseScreen"; property int screenName: 1 } }
                    Node { objectName: "Login"; active: false; Script { type: "BaseScreen"; property int screenName: 2 } }
                    Node { objectName: "GameOver"; active: false; Script { type: "BaseScreen"; property int screenName: 5 } }
                }})")},
            {"GameScene", Template::fromText("Match", R"(Scene {
                Node { objectName: "GameCamera"; Camera {} }
                Node { objectName: "Table" }
                Node { objectName: "StoredObjects"; active: false } })")},
        });
        Scenes::load(PreloaderManager::bootScene);
        Application::stepSeconds(1);
    }

    // Tells active from inactive, not loaded from absent: "Home" and "Login" sit in the same
    // loaded scene, yet just one of them is to be found.
    static bool isOn(std::string_view name) { return !!SceneObject::find(name); }

    PreloaderManager& preloader = PreloaderManager::Instance();
};

TEST_F(SceneLoading, BootGivesWayToOneScreenAtATime) {
    EXPECT_FALSE(PreloaderManager::IsSceneLoaded(PreloaderManager::bootScene));
    EXPECT_FALSE(isOn("Preloader"));
    EXPECT_TRUE(isOn("Login") && !isOn("Home"));

    changeScreen(ScreenNames::MainHomeScreen);
    EXPECT_TRUE(isOn("Home") && !isOn("Login"));

    changeScreen(ScreenNames::RegisterScreen);
    EXPECT_FALSE(isOn("Home"));
    // From here the name and the object disagree: the name reads GameScreen, while the screen
    // object is still the home one, although its node is off.
    EXPECT_EQ(ScreenManager::GetInstance()->GetCurrentScreenName(), ScreenNames::GameScreen);
    EXPECT_EQ(ScreenManager::GetInstance()->GetCurrentScreen()->screenName, ScreenNames::MainHomeScreen);
}

TEST_F(SceneLoading, OnlyLeavingAMatchLetsTheRenderersKeptBuffersGo) {
    struct Case {
        std::vector<ScreenNames> screens;
        int releases;
    };
    const std::vector<Case> cases{
        {{ScreenNames::MainHomeScreen, ScreenNames::LoginScreen, ScreenNames::MainHomeScreen}, 0},
        {{ScreenNames::GameScreen, ScreenNames::GameScreen}, 0},
        {{ScreenNames::GameScreen, ScreenNames::MainHomeScreen}, 1},
        {{ScreenNames::GameScreen, ScreenNames::GameOverScreen, ScreenNames::MainHomeScreen}, 1},
        {{ScreenNames::GameScreen, ScreenNames::MainHomeScreen, ScreenNames::GameScreen, ScreenNames::MainHomeScreen},
         2},
    };
    for (const Case& test : cases) {
        // Has to come before the count is read. The second case ends on GameScreen, so going home
        // for the third releases the buffers once, and that release must not be counted as the
        // third case's own.
        changeScreen(ScreenNames::MainHomeScreen);
        const int before = Application::drawingCacheReleases();
        for (const ScreenNames screen : test.screens)
            changeScreen(screen);
        EXPECT_EQ(Application::drawingCacheReleases() - before, test.releases) << test.screens.size() << " screens";
    }
    EXPECT_TRUE(isOn("Home"));
}

TEST_F(SceneLoading, TheGameIsHeldBackLoadedOnceAndThenOnlySwitched) {
    preloader.SilentLoadDone.add(note("held"));
    // A repeated request signals again, hence two notes, but the scene stays held: it does not
    // count as loaded until ActivateGame() and some steps.
    for (int request = 0; request < 2; ++request) {
        preloader.SilentLoadGame();
        Application::stepSeconds(1);
    }
    EXPECT_EQ(trace, "held held");
    EXPECT_FALSE(PreloaderManager::IsGameSceneLoaded());

    preloader.ApplicationCamera = Camera::main();
    preloader.ActivateGame();
    Application::stepSeconds(1);
    EXPECT_EQ(Scenes::loadedCount(), 2);
    EXPECT_FALSE(isOn("GameCamera"));

    preloader.SetCameraToGame();
    PreloaderManager::DisableLoadedSceneObjects("Application");
    PreloaderManager::TurnOnAllValidObjectsInGameScene();
    EXPECT_TRUE(isOn("GameCamera") && !isOn("Login") && !isOn("StoredObjects"));

    // These numbers count loaded scenes, not entries of the build list: with the boot scene gone,
    // 0 is "Application" and 1 is "GameScene".
    PreloaderManager::EnableLoadedSceneObjects(0);
    PreloaderManager::DisableLoadedSceneObjects(1);
    EXPECT_TRUE(isOn("ApplicationCamera") && isOn("Login") && !isOn("Table"));
}

TEST_F(SceneLoading, TheBarReturnsForALaterLoadAndNoSceneIsMadeTwice) {
    preloader.SilentLoadGame();
    preloader.LoadScene(PreloaderManager::gameScene);
    EXPECT_TRUE(isOn("Preloader"));
    Application::stepSeconds(1);
    // The scene is already up by now, so this request must add no third scene and leave no bar
    // behind.
    preloader.LoadScene(PreloaderManager::gameScene);
    Application::stepSeconds(1);
    EXPECT_FALSE(isOn("Preloader"));
    EXPECT_EQ(Scenes::loadedCount(), 2);
}

TEST_F(SceneLoading, AFreshLoginDuringTheFirstLoadOfTheTableKeepsItOffAndTheNextMatchTakesIt) {
    GameSceneSwitch::Instance().SwitchToGame();
    // Called before any step, so the first load is still under way. It finishes, but its objects
    // stay off, and the next switch uses that same scene, which keeps the count at 2.
    EXPECT_TRUE(UnplayedMatch::leaveForRelogin());
    Application::stepSeconds(1);
    EXPECT_FALSE(isOn("Table"));
    EXPECT_TRUE(isOn("Login"));

    GameSceneSwitch::Instance().SwitchToGame();
    Application::stepSeconds(1);
    EXPECT_TRUE(isOn("Table"));
    EXPECT_EQ(Scenes::loadedCount(), 2);
}

using Lifecycle = UiTest;

TEST_F(Lifecycle, TheLatestPositiveNoticeSetsTheMaintenanceDeadline) {
    GameLifecycleManager::Instance().Initialize();
    // The smaller second notice replaces the first, so the latest counts and not the largest, and
    // the 0 changes nothing. The result is a point in time, now plus 600'000 ms, not a remaining
    // span.
    for (const std::int64_t notice : {900'000, 600'000, 0})
        MessagePropegator2::ScheduledMaintenance(notice);
    EXPECT_EQ(GameLifecycleManager::Instance().GetMillisToMaintenance(), Clock::utcMillis() + 600'000);
}

TEST_F(Lifecycle, LowMemoryFreesWhatCanBeMadeAgainOnceAndTheGameGoesOn) {
    StartupFeatureConfiguration::Instance().m_allowLogging = true;
    const auto before = build(R"(Node { Label { objectName: "Before"; text: "Kept" } })");
    GameLifecycleManager::Instance().Initialize();
    // The second call must not listen a second time, or one memory warning would log the message
    // twice.
    GameLifecycleManager::Instance().Initialize();
    LogCapture log;
    Application::lowMemory();
    Application::step();
    EXPECT_EQ(
        std::ranges::count_if(log.lines, [](const std::string& line) { return line.ends_with("Freeing up memory!"); }),
        1);

    const auto after = build(R"(Node { Label { objectName: "After"; text: "Made" } })");
    Application::step();
    EXPECT_TRUE(before->findChild("Before") && after->findChild("After"));
}

TEST_F(Lifecycle, OnlyRegainedFocusAndATurnedScreenAreSignalled) {
    build(R"(Node { Script { type: "ApplicationStateMonitor" } })");
    CoreManager::Instance().Initialize();
    Application::step();
    std::vector<LocalEvents> heard;
    applicationModel().BroadCastLocalAction.add([&](const LocalSignal& signal) { heard.push_back(signal.EventType); });

    for (const bool focused : {false, true}) {
        Application::reportFocus(focused);
        Application::stepFrames(2);
    }
    // 1600x900 is wider than tall and 700x900 taller than wide, which is the one turn. 600x900 is
    // still taller than wide, so it signals nothing.
    for (const int width : {1600, 700, 600}) {
        Screen::resize(width, 900);
        Application::stepFrames(2);
    }
    EXPECT_THAT(heard, testing::ElementsAre(LocalEvents::ApplicationFocus, LocalEvents::OnOrientationChange));
}

TEST_F(Lifecycle, OnlyAButtonWithoutASoundGetsTheClick) {
    const auto root = build(R"(Node { anchors.fill: parent
        Pressable { objectName: "Own"; width: 100; height: 100; sound: "SFX_UI_Pop" }
        Pressable { objectName: "Plain"; x: 200; width: 100; height: 100 } })");
    SFXManager::Instance().HookButtonsIn(root);
    // "Own" goes first, because a click started by "Plain" could still be playing when "Own" is
    // checked.
    for (const std::string name : {"Own", "Plain"}) {
        tap(root->findChild(name));
        EXPECT_EQ(AudioManager::Instance().IsAudioPlaying(AudioManager::m_defaultClickSFX), name == "Plain");
    }
}

} // namespace

} // namespace quorvel
