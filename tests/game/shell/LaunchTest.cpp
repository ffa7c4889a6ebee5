/*
 * Checks which launch configurations checkLaunchOptions() accepts and which it refuses with a
 * UsageError. The check takes no arguments and reads the options set last, so each JSON text is
 * set right before its check.
 */
#include "game/shell/Launch.h"

#include "base/Json.h"
#include "platform/LaunchOptions.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace quorvel {
namespace {

using testing::HasSubstr;

// Replaces the options of the launch before. The text must be valid JSON, as it is parsed here and
// not inside the check.
void launchWith(const char* config) {
    tindral::LaunchOptions options;
    options.setConfig(tindral::Json::parse(config));
    tindral::setLaunchOptions(options);
}

TEST(Launch, AcceptsEveryConfigurationThatNamesAServer) {
    // Even an empty object passes. The number under moon is let through, while a value of the
    // wrong type under local is refused in the next test.
    for (
        const char* config : {
            "{}",
            R"({"environment": "development", "offline": true, "IS_DEMO": false})",
            R"({"environment": "production", "servers": {"production": {"host": "[::1]:443", "socketScheme": "wss"}}})",
            R"({"servers": {"local": {"host": "box.lan:9000", "httpScheme": "https"}, "moon": 4}})",
            R"({"m_emojiOn": false, "m_rankUpCap": 3, "m_seasonOptions": {"SEASON_ID": 2}, "storeAddress": "x"})",
        }) {
        launchWith(config);
        EXPECT_NO_THROW(checkLaunchOptions()) << config;
    }
}

TEST(Launch, RefusesAConfigurationThatWouldLeaveTheGameWithoutAServer) {
    // Each message need only be a part of the real one. Mistakes under local and under production
    // are both refused with no environment chosen, so a server is checked even when it is not the
    // one in use.
    const std::vector<std::pair<const char*, const char*>> mistakes{
        {R"({"environment": "moon"})", "environment must be local, development or production"},
        {R"({"environment": 3})", "environment must be a text"},
        {R"({"offline": "yes"})", "offline must be true or false"},
        {R"({"servers": []})", "servers must be an object"},
        {R"({"servers": {"local": "box:1"}})", "servers/local must be an object"},
        {R"({"servers": {"local": {"host": 8080}}})", "servers/local/host must be a text"},
        {R"({"servers": {"local": {"host": "box/admin?x="}}})", "'box/admin?x=' must be HOST:PORT"},
        {R"({"servers": {"local": {"host": ""}}})", "'' must be HOST:PORT"},
        {R"({"servers": {"production": {"host": "box.lan"}}})", "servers/production/host 'box.lan' must be HOST:PORT"},
        {R"({"m_emojiOn": "yes"})", "m_emojiOn must be true or false"},
        {R"({"m_rankUpCap": 2.5})", "m_rankUpCap must be a whole number"},
        {R"({"m_seasonOptions": {"SEASON_ID": "one"}})", "m_seasonOptions must be an object of"},
        {R"({"foo": 1})", "names no setting 'foo'"},
        {R"({"servers": {"local": {"socketScheme": "http"}}})", "socketScheme must be ws or wss"},
        {R"({"servers": {"local": {"httpScheme": "ftp"}}})", "httpScheme must be http or https"},
    };
    for (const auto& [config, message] : mistakes) {
        launchWith(config);
        // The exception's type and its message both have to match; the streamed text tells which
        // row failed.
        EXPECT_THAT([] { checkLaunchOptions(); }, testing::ThrowsMessage<tindral::UsageError>(HasSubstr(message)))
            << config;
    }
}

} // namespace
} // namespace quorvel
