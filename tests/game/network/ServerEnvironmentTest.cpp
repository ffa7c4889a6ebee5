/*
 * Checks which server addresses follow from the launch settings, and how a countdown is written.
 * Each launchWith() replaces the options as a whole, so a server given in one step does not carry
 * over to the next.
 */
#include "game/network/ServerEnvironment.h"

#include "base/Json.h"
#include "game/network/GameEnvironment.h"
#include "platform/LaunchOptions.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace quorvel {
namespace {

void launchWith(const char* config, std::optional<ServerAddress> server = {}) {
    LaunchOptions options;
    options.setConfig(Json::parse(config));
    options.server = std::move(server);
    setLaunchOptions(options);
}

TEST(ServerEnvironment, IsLocalUnlessTheSettingsSayOtherwise) {
    EXPECT_EQ(ServerEnvironment::getServerURL(), "ws://127.0.0.1:8080/community?");

    launchWith("{}", ServerAddress{"box", 99});
    EXPECT_EQ(ServerEnvironment::getMaintenanceURL(), "http://box:99/maintenance");

    launchWith(R"({"environment": "production", "servers": {"production": {"host": "p.test", "httpScheme": "http"}}})");
    EXPECT_TRUE(ServerEnvironment::isProductionEnvironment());
    // The configured http scheme changes the maintenance address but not the socket, which stays
    // on wss.
    EXPECT_EQ(ServerEnvironment::getServerURL(), "wss://p.test/community?");
    EXPECT_EQ(ServerEnvironment::getMaintenanceURL(), "http://p.test/maintenance");

    launchWith(R"({"environment": "moon"})");
    // An environment without a known server yields no URL instead of falling back to the local
    // one.
    EXPECT_EQ(ServerEnvironment::getServerURL(), std::nullopt);
}

TEST(GameEnvironment, CountdownsShowTheirTwoLargestUnits) {
    const auto in = [](int seconds) {
        // The long factor keeps large second counts from overflowing an int.
        return GameEnvironment::getFormattedTime(GameEnvironment::CurrentTimeMillis() + seconds * 1000LL);
    };
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds, and the 5 is left out.
    EXPECT_EQ(in(3725), "01h:02m");
    EXPECT_EQ(in(60), "01m:00s");
    EXPECT_EQ(in(9), "09s");
}

} // namespace
} // namespace quorvel
