/*
 * Decides which server the game talks to and builds its URLs. Each public function asks
 * `currentEndpoint` again, which combines built-in defaults with the launch options, so no result
 * is stored here. An unknown environment name gives an empty result.
 */
#include "game/network/ServerEnvironment.h"

#include "base/Json.h"
#include "base/Tracked.h"
#include "platform/LaunchOptions.h"

#include <nlohmann/json.hpp>

#include <array>

namespace quorvel {
namespace {

struct Endpoint {
    int number;
    std::string name;
    std::string host;
    std::string socketScheme;
    std::string httpScheme;
};

// The path is a JSON pointer. A value that is missing or not a string gives the fallback;
// `contains` comes first because `at` throws on a missing entry.
std::string setting(const std::string& path, const std::string& fallback) {
    const Json& config = launchOptions().config();
    const Json::json_pointer pointer(path);
    return config.contains(pointer) && config.at(pointer).is_string() ? config.at(pointer).get<std::string>()
                                                                      : fallback;
}

std::optional<Endpoint> currentEndpoint() {
    const std::array<Endpoint, 3> defaults{{
        {ServerEnvironment::nLOCAL, "local", "127.0.0.1:8080", "ws", "http"},
        {ServerEnvironment::nDEVELOPMENT, "development", "development.tindral.invalid", "wss", "https"},
        {ServerEnvironment::nPRODUCTION, "production", "production.tindral.invalid", "wss", "https"},
    }};
    // The name must match exactly, and "local" is used when none is configured.
    const auto chosen = std::ranges::find(defaults, setting("/environment", "local"), &Endpoint::name);
    if (chosen == defaults.end())
        return std::nullopt;

    Endpoint endpoint = *chosen;
    const std::string prefix = "/servers/" + endpoint.name + "/";
    const auto& server = launchOptions().server;
    // A server from the launch options beats the configured host, which beats the default. The
    // schemes still come from the configuration.
    endpoint.host = server ? server->toString() : setting(prefix + "host", endpoint.host);
    endpoint.socketScheme = setting(prefix + "socketScheme", endpoint.socketScheme);
    endpoint.httpScheme = setting(prefix + "httpScheme", endpoint.httpScheme);
    return endpoint;
}

// The member pointer picks the socket or the HTTP scheme, so both URLs share the same host.
std::optional<std::string> urlOf(std::string Endpoint::*scheme, const char* path) {
    const auto endpoint = currentEndpoint();
    return endpoint ? std::optional((*endpoint).*scheme + "://" + endpoint->host + path) : std::nullopt;
}

} // namespace

int ServerEnvironment::currentEnvironment() {
    const auto endpoint = currentEndpoint();
    // Gives 0 when the configured name matches none of the defaults.
    return endpoint ? endpoint->number : 0;
}

std::optional<std::string> ServerEnvironment::getServerIP() {
    const auto endpoint = currentEndpoint();
    return endpoint ? std::optional(endpoint->host) : std::nullopt;
}

std::optional<std::string> ServerEnvironment::getServerURL() {
    return urlOf(&Endpoint::socketScheme, "/community?");
}

std::optional<std::string> ServerEnvironment::getMaintenanceURL() {
    return urlOf(&Endpoint::httpScheme, "/maintenance");
}

} // namespace quorvel
