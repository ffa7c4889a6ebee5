#include "game/shell/Launch.h"

#include "base/Log.h"
#include "game/network/ServerEnvironment.h"
#include "game/shell/PreloaderManager.h"
#include "platform/LaunchOptions.h"
#include "simulation/SimulationLog.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace quorvel {

namespace {

using tindral::UsageError;

/// What a JSON value of the configuration must be, said as the message says it.
struct Expected {
    bool (Json::*is)() const;
    const char* what;
};

constexpr Expected flag{&Json::is_boolean, "true or false"};
constexpr Expected text{&Json::is_string, "a text"};
constexpr Expected object{&Json::is_object, "an object"};

void expect(const Json& config, const std::string& path, Expected expected) {
    const Json::json_pointer pointer(path);
    if (config.contains(pointer) && !(config.at(pointer).*expected.is)())
        throw UsageError(fmt::format("the configuration's {} must be {}", path.substr(1), expected.what));
}

void expectShape(const Json& config) {
    for (const char* key : {"/offline", "/IS_DEMO"})
        expect(config, key, flag);
    for (const char* key : {"/environment", "/sessionEndpoint"})
        expect(config, key, text);
    for (const char* key : {"/servers", "/openId"})
        expect(config, key, object);
    for (const std::string name : {"local", "development", "production"}) {
        expect(config, "/servers/" + name, object);
        for (const char* field : {"host", "socketScheme", "httpScheme"})
            expect(config, "/servers/" + name + "/" + field, text);
    }
}

/// The address goes into URLs as it stands, so it must not be able to change their path or authority.
bool isPlainHost(std::string_view host) {
    return !host.empty() && host.find_first_of(" \t/\\?#@%") == std::string_view::npos;
}

void expectUsableServer() {
    if (ServerEnvironment::currentEnvironment() == 0)
        throw UsageError("the configuration's environment must be local, development or production");
    if (!isPlainHost(ServerEnvironment::getServerIP().value_or("")))
        throw UsageError(fmt::format("the configuration's host '{}' is not a host name or address",
                                     ServerEnvironment::getServerIP().value_or("")));
    const std::string socket = ServerEnvironment::getServerURL().value_or("");
    if (!socket.starts_with("ws://") && !socket.starts_with("wss://"))
        throw UsageError("the configuration's socketScheme must be ws or wss");
    const std::string http = ServerEnvironment::getMaintenanceURL().value_or("");
    if (!http.starts_with("http://") && !http.starts_with("https://"))
        throw UsageError("the configuration's httpScheme must be http or https");
}

} // namespace

void checkLaunchOptions() {
    expectShape(tindral::launchOptions().config());
    expectUsableServer();
}

void launchGame() {
    using pool::logic::SimulationLog;
    SimulationLog::setSink([](SimulationLog::Level level, std::string_view line) {
        Log::write(level == SimulationLog::Level::Error ? LogLevel::Error : LogLevel::Info, line);
    });

    Scenes::setBuildList({
        {"Boot", Template("BootScene")},
        {std::string(PreloaderManager::applicationSceneName), Template("ApplicationScene")},
        {std::string(PreloaderManager::gameSceneName), Template("GameScene")},
    });
    Scenes::load(PreloaderManager::bootScene);
}

} // namespace quorvel
