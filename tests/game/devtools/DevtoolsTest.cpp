/*
 * Checks the developers' tools: the log file, the in-memory log, the accounts that may see the
 * purchase controls, and the test scenes. Much of it hangs on global state, namely the app folder,
 * the feature switches, the launch options and the user record. Each test sets what it needs
 * before it creates the script under test.
 */
#include "../ui/UiTest.h"
#include "base/Clock.h"
#include "base/Log.h"
#include "engine/scene/Template.h"
#include "game/devtools/DevIAPContainer.h"
#include "game/devtools/FeatureTestModule.h"
#include "game/devtools/InGameHudTest.h"
#include "game/devtools/MobileLogSender.h"
#include "game/devtools/TimerTests.h"
#include "game/model/ApplicationModel.h"
#include "game/model/config/StartupFeatureConfiguration.h"
#include "game/model/records/vOUserData.h"
#include "platform/AppPaths.h"
#include "platform/LaunchOptions.h"
#include "platform/ShareSheet.h"
#include "support/LogCapture.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <fstream>

#include <sys/stat.h>

namespace quorvel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// A blank line gives an empty string, while the newline that ends the file adds nothing. A file
// that cannot be opened gives an empty list.
std::vector<std::string> linesOf(const std::filesystem::path& file) {
    std::vector<std::string> lines;
    std::ifstream stream(file);
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    return lines;
}

// The folder and the developer switch have to be set before this call, as the script decides about
// the file when it starts.
Ref<MobileLogSender> startLogFile() {
    return Template::fromText("Logging", R"(Node { Script { type: "MobileLogSender" } })")
        .instantiate()
        ->component<MobileLogSender>();
}

TEST(LogFile, HoldsEachLineOfTheRunDatedAndTypedAndOnlyForTheOwner) {
    const TemporaryFolder folder;
    AppPaths::useFolder(folder.path());
    features().m_developerKeys = true;
    const auto file = folder.path() / MobileLogSender::fileName;
    {
        // The block closes the stream, so the old line is on disk before the sender starts. It
        // must be gone afterwards: the file is begun anew, not appended to.
        std::ofstream earlier(file);
        earlier << "a line of the run before\n";
    }
    const auto sender = startLogFile();
    Log::info("hello");
    Log::warning("careful");
    Log::error("broken");
    // The empty string at the end is a blank line that follows the error; the other two types have
    // none.
    EXPECT_THAT(linesOf(file), ElementsAre("2027-01-01 00:00:00 [Log] hello", "2027-01-01 00:00:00 [Warning] careful",
                                           "2027-01-01 00:00:00 [Error] broken", ""));
    // The comparison is exact, so any right for the group or others fails it, as does a missing
    // one for the owner.
    EXPECT_EQ(std::filesystem::status(file).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);

    sender->SendLogFile();
    ASSERT_TRUE(ShareSheet::lastRequest());
    EXPECT_EQ(ShareSheet::lastRequest()->file, file);
    EXPECT_EQ(ShareSheet::lastRequest()->title, "Send Log File");
}

TEST(LogFile, IsNotOpenedWhenNoRegularFileIsInItsPlace) {
    const TemporaryFolder folder;
    AppPaths::useFolder(folder.path());
    features().m_developerKeys = true;
    const auto file = folder.path() / MobileLogSender::fileName;
    // Opening a FIFO for writing blocks until somebody reads from it, so a sender that did not
    // look at the type first could hang the program at its start.
    mkfifo(file.c_str(), 0600);
    LogCapture log;
    const auto sender = startLogFile();
    Log::info("hello");
    // symlink_status looks at the entry itself, so this shows that the FIFO was neither removed
    // nor replaced.
    EXPECT_EQ(std::filesystem::symlink_status(file).type(), std::filesystem::file_type::fifo);
    // The capture starts before the sender in order to catch its complaint. Later lines still
    // reach the ordinary log.
    EXPECT_THAT(log.lines, ElementsAre("Cannot save " + file.string() + ": it is a FIFO, not a regular file", "hello"));
    sender->SendLogFile();
    EXPECT_FALSE(ShareSheet::lastRequest());
}

TEST(LogFile, IsNotWrittenAndNotLeftBehindWithoutTheDeveloperSwitch) {
    const TemporaryFolder folder;
    AppPaths::useFolder(folder.path());
    features().m_developerKeys = false;
    const auto file = folder.path() / MobileLogSender::fileName;
    {
        std::ofstream earlier(file);
        earlier << "a line of a developer's run\n";
    }
    const auto sender = startLogFile();
    Log::info("hello");
    // With the switch off, the file of an earlier run is deleted, not just left alone.
    EXPECT_FALSE(std::filesystem::exists(file));
    sender->SendLogFile();
    EXPECT_FALSE(ShareSheet::lastRequest());
}

TEST(DeveloperLog, KeepsTheWholeRunAndReachesTheEngineLog) {
    LogCapture logged;
    FeatureTestModule::AddLog("first");
    // An empty entry still takes a line of its own, hence the two newlines in a row below.
    FeatureTestModule::AddLog("");
    FeatureTestModule::AddLog("third");
    EXPECT_EQ(FeatureTestModule::logs(), "first\n\nthird\n");
    EXPECT_THAT(logged.take(), ElementsAre("first", "", "third"));
}

TEST(DeveloperAccounts, MatchWholeOrByTheirNumberInAnyCase) {
    const std::vector<std::string> ids{"Guest 01234", "guest 56789"};
    for (const char* id : {"01234", "GUEST 01234", "Guest 56789", "56789"})
        EXPECT_TRUE(DevIAPContainer::qualifies(ids, id)) << id;
    // Parts do not count: 1234 is the end of a listed number and Guest 0123 the beginning of a
    // listed name. An empty id matches nothing either.
    for (const char* id : {"", "1234", "Guest", "Guest 0123", "99999"})
        EXPECT_FALSE(DevIAPContainer::qualifies(ids, id)) << id;
    EXPECT_FALSE(DevIAPContainer::qualifies({}, "01234"));
}

TEST(DeveloperAccounts, ThePurchaseControlsShowOnlyToThem) {
    applicationModel().UserData = std::make_shared<vOUserData>(vOUserData{.UserId = "01001"});
    // The options are set before the script is created, and one step lets it decide. It switches
    // its own object, so it sits below a root from which it can still be found when hidden.
    const auto shownWith = [](Json config) {
        LaunchOptions options;
        options.setConfig(std::move(config));
        setLaunchOptions(options);
        const auto root =
            Template::fromText("DevPurchases", R"(Node { Node { Script { type: "DevIAPContainer" } } })").instantiate();
        Application::step();
        return root->componentInChildren<DevIAPContainer>(Search::All)->object()->isActiveSelf();
    };
    EXPECT_FALSE(shownWith(Json::object()));
    EXPECT_FALSE(shownWith({{"m_ids", {"Guest 02002"}}}));
    EXPECT_TRUE(shownWith({{"m_ids", {"Guest 02002", "guest 01001"}}}));
    // Options and user are global and would otherwise carry over into later tests.
    setLaunchOptions({});
    applicationModel().UserData = nullptr;
}

TEST(TestScenes, TheClockReadsSecondsThenMinutes) {
    EXPECT_EQ(TimerTest::textOf(75), "1m 15s");
    // Fractions are cut off, not rounded, so 59.9 does not become a full minute.
    EXPECT_EQ(TimerTest::textOf(59.9F), "59s");
    EXPECT_EQ(TimerTest::textOf(0), "0s");
    EXPECT_EQ(TimerTest::textOf(119), "1m 59s");
}

TEST(TestScenes, TheTestNotificationsHaveSevenDays) {
    // The index counts from 0, so 6 is the seventh day. Its text begins with two zero-width
    // spaces, which are invisible but part of the string.
    EXPECT_THAT(std::string(FeatureTestModule::notificationBody(0)), HasSubstr("Day 1"));
    EXPECT_THAT(std::string(FeatureTestModule::notificationBody(6)), testing::StartsWith("\u200B\u200BYou did it!"));
    EXPECT_EQ(FeatureTestModule::soundNames().size(), 16U);
}

/// The HUD test scene, with the keypad's table of tutorial hints.
class HudTestScene : public UiTest {
protected:
    HudTestScene() {
        scene = Template("HudTestScene").instantiate();
        test = scene->componentInChildren<InGameHudTest>(Search::All);
        Application::stepFrames(2);
    }

    // Asks for the object's own switch, whatever its parents do. The name has to exist in the
    // scene.
    bool shown(std::string_view name) const { return scene->findChild(name)->isActiveSelf(); }

    Ref<SceneObject> scene;
    Ref<InGameHudTest> test;
};

TEST_F(HudTestScene, KeypadKeysSwitchTheirTutorialHintOnAndOff) {
    ASSERT_TRUE(test);
    // The key codes are 256 plus the digit on the keypad, so these are keys 1, 2 and 4.
    const std::pair<int, const char*> hints[] = {{257, "AimArrow"}, {258, "PowerArrows"}, {260, "GoodJob"}};
    for (const auto& [key, hint] : hints) {
        EXPECT_FALSE(shown(hint)) << hint;
        test->FTUEKeys(key, true);
        EXPECT_TRUE(shown(hint)) << hint;
        test->FTUEKeys(key, false);
        EXPECT_FALSE(shown(hint)) << hint;
    }
    // Keys 7 to 9 have no hint.
    for (const int key : {263, 264, 265})
        test->FTUEKeys(key, true);
    // The keys without a hint must not only be harmless themselves but also leave the other hints
    // off.
    for (const char* hint : {"AimArrow", "PowerArrows", "GoodJob"})
        EXPECT_FALSE(shown(hint)) << hint;
}

} // namespace
} // namespace quorvel
