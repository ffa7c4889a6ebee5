/*
 * Checks what the game keeps between runs and what it announces or logs along the way. The fixture
 * plays a restart by discarding the instances in memory and loading the settings again from the
 * same temporary folder, so whatever is still there must have been stored. Handlers on the static
 * signals collect changes, log lines and analytics events for comparison.
 */
#include "base/Clock.h"
#include "game/model/config/MessagesConfig.h"
#include "game/model/config/StartupFeatureConfiguration.h"
#include "game/model/player/SettingsManager.h"
#include "game/model/tools/QuorvelLocalization.h"
#include "game/model/tools/QuorvelLogger.h"
#include "platform/AppPaths.h"
#include "platform/LaunchOptions.h"
#include "platform/analytics/AnalyticsService.h"
#include "support/TemporaryFolder.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace quorvel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Being Tracked lets the fixture itself serve as the owner under which handlers are added and
// removed.
class StoredChoices : public testing::Test, public Tracked {
protected:
    // Members are built before this body runs, so the folder already exists.
    StoredChoices() { AppPaths::useFolder(folder.path()); }

    // The order matters: the instances go first, then the path is pointed at the same folder
    // again, and only then does init() load from it. Tests read on through the returned reference,
    // not one taken before the restart.
    Settings& restart() {
        resetInstances();
        AppPaths::useFolder(folder.path());
        SettingsManager::getSettings().init();
        return SettingsManager::getSettings();
    }

    TemporaryFolder folder;
};

TEST_F(StoredChoices, SurviveARestart) {
    Settings& before = restart();
    const DateTime firstRun = utcNow();
    EXPECT_EQ(Preferences::getString("CreateDate"), "639343584000000000");
    // Nobody has set music yet: the first start writes its default out.
    EXPECT_EQ(Preferences::getString("music"), "true");
    before.setMusic(false);
    before.setEquippedCue(7);
    before.setAllowFriendRequests(1);
    SettingsManager::SetPref("vibration", 1.0F);
    // Moves time on, so a second start that wrote a new creation date would no longer match
    // firstRun.
    Clock::advance(60);

    const Settings& after = restart();
    EXPECT_FALSE(after.getMusic());
    EXPECT_EQ(after.getEquippedCue(), 7);
    EXPECT_EQ(after.getAllowFriendRequests(), 1);
    EXPECT_EQ(after.getCreateDate(), firstRun);
    EXPECT_EQ(SettingsManager::GetPrefFloat("vibration", 0), 1);
}

TEST_F(StoredChoices, CredentialsMoveToTheSecretStoreAndReachNoLog) {
    std::string log;
    Log::written.add(this, [&](LogLevel, const std::string& line) { log += line; });
    // Placed in the plain preferences before the start, like a token stored there by an earlier
    // run; the start has to move it. The second token comes in through the setter instead.
    Preferences::setString("GuestAccessToken", "token-1");
    restart().setGoogleAccessToken("token-2");

    const Settings& settings = restart();
    EXPECT_EQ(settings.getGuestAccessToken(), "token-1");
    EXPECT_EQ(settings.getGoogleAccessToken(), "token-2");
    EXPECT_FALSE(Preferences::hasKey("GuestAccessToken") || Preferences::hasKey("GoogleAccessToken"));
    // The common beginning of both tokens, so one check covers the two.
    EXPECT_THAT(log, testing::Not(HasSubstr("token-")));
    // The handler writes to a local string and must not remain after it.
    Log::written.removeAll(this);
}

TEST_F(StoredChoices, OnlyRealChangesAreAnnounced) {
    Settings& settings = restart();
    std::vector<Settings::settings> changes;
    Settings::SettingsChanged.add(this, [&](Settings::settings kind) { changes.push_back(kind); });
    // Music is already on after a first start, so this changes nothing. Neither this call nor the
    // next appears in the expected list.
    settings.setMusic(true);
    settings.setEquippedCue(301);
    settings.setSound(false);
    settings.persistLeaderboardScore(7, 100);
    // A lower score neither replaces the 100 nor is announced.
    settings.persistLeaderboardScore(7, 90);
    EXPECT_EQ(settings.getLeaderboardScore(7), 100);
    settings.persistLeaderboardScore(8, 10);

    using enum Settings::settings;
    EXPECT_THAT(changes, ElementsAre(SOUND, LEADERBOARD, LEADERBOARD));
    // Only one leaderboard's score is kept: storing one for 8 made 7 read as 0.
    EXPECT_EQ(settings.getLeaderboardScore(7), 0);
    EXPECT_EQ(settings.getLeaderboardScore(8), 10);
}

TEST_F(StoredChoices, TextsFollowTheLanguageWhichIsKept) {
    EXPECT_EQ(MessagesConfig::MSG_MATCHMAKING_FINDING_OPPONENT(), "Finding Opponent...");
    EXPECT_EQ(MessagesConfig::MSG_RANKUP_1(), "Rank Up failed!");
    QuorvelLocalization::SetLanguage("German");
    EXPECT_EQ(MessagesConfig::MSG_MATCHMAKING_FINDING_OPPONENT(), "Gegner wird gesucht...");

    restart();
    QuorvelLocalization::Instance();
    EXPECT_EQ(QuorvelLocalization::GetCurrentLanguage(), "German");
    // An unknown language falls back to English, and the fallback is what gets stored.
    QuorvelLocalization::SetLanguage("Klingon");
    EXPECT_EQ(Preferences::getString("Localization"), "English");
}

TEST_F(StoredChoices, AMissingTranslationGivesTheDefaultAndIsReported) {
    std::vector<AnalyticsEvent> events;
    AnalyticsService::EventLogged.add(this, [&](const AnalyticsEvent& event) { events.push_back(event); });
    // With the third argument true the text ends in a space, but the default returned for the
    // unknown term below does not.
    EXPECT_EQ(QuorvelLocalization::Translate("MSG_YOU", "Me", true), "You ");
    // The fourth argument asks for the default although the term exists, and that is not reported
    // as missing.
    EXPECT_EQ(QuorvelLocalization::Translate("MSG_YOU", "Me", false, true), "Me");
    EXPECT_EQ(QuorvelLocalization::Translate("NO_TERM", "Me", true), "Me");
    // With localization off the default is used without a report, so the unknown term remains the
    // only event.
    features().m_localizationOn = false;
    EXPECT_EQ(QuorvelLocalization::Translate("MSG_YOU", "Me"), "Me");

    EXPECT_THAT(events,
                ElementsAre(AnalyticsEvent{"missing_translation", {{"language", "English"}, {"key", "NO_TERM"}}}));
}

TEST(StartupFeatureConfiguration, TakesWellTypedOverridesFromTheLaunchOptions) {
    LaunchOptions options;
    // The text "no" is not a boolean, so that entry is ignored and the emoji switch stays on. The
    // nested END_TIME is still found.
    options.setConfig(
        {{"m_developerKeys", true}, {"m_emojiOn", "no"}, {"m_rankUpCap", 3}, {"m_seasonOptions", {{"END_TIME", 9}}}});
    setLaunchOptions(options);

    EXPECT_TRUE(features().m_developerKeys);
    EXPECT_TRUE(features().m_emojiOn);
    EXPECT_EQ(features().GetRankUpCap(), 3);
    EXPECT_EQ(features().GetSeasonRoomEndTime(), 9);
}

TEST_F(StoredChoices, TheLoggerNamesItsCallerAndIsSilentUnlessSwitchedOn) {
    std::vector<std::string> lines;
    Log::written.add(this, [&](LogLevel, const std::string& line) { lines.push_back(line); });
    // Logging is not switched on yet, so this line must be absent from the list below.
    QuorvelLogger::LogError("unheard");
    features().m_allowLogging = true;
    // The two calls must stay directly below this line, since their expected texts name the source
    // lines one and two further down.
    const int line = __LINE__;
    QuorvelLogger::Log("room {}", 5);
    // Text that arrives as a string is not read as a format, so its braces come out unchanged.
    QuorvelLogger::LogWarning(std::string("{braces}"));

    EXPECT_THAT(lines, ElementsAre(fmt::format("<b>[SettingsTest:{}]</b> room 5", line + 1),
                                   fmt::format("<b>[SettingsTest:{}]</b> {{braces}}", line + 2)));
    Log::written.removeAll(this);
}

} // namespace
} // namespace quorvel
