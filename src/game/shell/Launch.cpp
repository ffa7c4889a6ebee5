#include "game/shell/Launch.h"

#include "base/Log.h"
#include "engine/app/Screen.h"
#include "engine/assets/SpriteImageProvider.h"
#include "engine/qt/QtHost.h"
#include "game/model/config/StartupFeatureConfiguration.h"
#include "game/network/ServerEnvironment.h"
#include "game/shell/PreloaderManager.h"
#include "platform/LaunchOptions.h"
#include "platform/WebSocketClient.h"
#include "simulation/SimulationLog.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>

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
constexpr Expected list{&Json::is_array, "a list"};

void expect(const Json& config, const std::string& path, Expected expected) {
    const Json::json_pointer pointer(path);
    if (config.contains(pointer) && !(config.at(pointer).*expected.is)())
        throw UsageError(fmt::format("the configuration's {} must be {}", path.substr(1), expected.what));
}

void expectShape(const Json& config) {
    for (const char* key : {"/offline", "/IS_DEMO"})
        expect(config, key, flag);
    for (const char* key : {"/environment", "/sessionEndpoint", "/m_privacyMailbox", "/m_policyMailbox",
                            "/m_supportMailbox", "/m_webSite"})
        expect(config, key, text);
    expect(config, "/m_ids", list);
    for (const char* key : {"/servers", "/openId"})
        expect(config, key, object);
    for (const std::string name : {"local", "development", "production"}) {
        expect(config, "/servers/" + name, object);
        for (const char* field : {"host", "socketScheme", "httpScheme"})
            expect(config, "/servers/" + name + "/" + field, text);
    }
}

/// What the game itself reads of the configuration, besides the feature settings.
constexpr std::array launchKeys{"offline",         "IS_DEMO",          "environment",  "sessionEndpoint",
                                "servers",         "openId",           "storeAddress", "m_privacyMailbox",
                                "m_policyMailbox", "m_supportMailbox", "m_webSite",    "m_ids"};

void expectKnownNames(const Json& config) {
    if (!config.is_object())
        throw UsageError("the configuration must be an object");
    for (const auto& [name, value] : config.items()) {
        if (std::ranges::find(launchKeys, name) == launchKeys.end() && !StartupFeatureConfiguration::isSetting(name))
            throw UsageError(fmt::format("the configuration names no setting '{}'", name));
    }
    if (const auto mistyped = StartupFeatureConfiguration::findMistypedSetting(config))
        throw UsageError(fmt::format("the configuration's {} must be {}", mistyped->first, mistyped->second));
}

/// A host that the file names must say its port, as `--server` must.
void expectPortedHosts(const Json& config) {
    for (const std::string name : {"local", "development", "production"}) {
        const Json::json_pointer pointer("/servers/" + name + "/host");
        if (!config.contains(pointer))
            continue;
        const std::string host = config.at(pointer).get<std::string>();
        try {
            tindral::ServerAddress::parse(host);
        } catch (const UsageError&) {
            throw UsageError(fmt::format(
                "the configuration's servers/{}/host '{}' must be HOST:PORT, with a port from 1 to 65535", name, host));
        }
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
    const Json& config = tindral::launchOptions().config();
    expectShape(config);
    expectKnownNames(config);
    expectPortedHosts(config);
    expectUsableServer();
}

void launchGame() {
    using pool::logic::SimulationLog;
    SimulationLog::setSink([](SimulationLog::Level level, std::string_view line) {
        Log::write(level == SimulationLog::Level::Error ? LogLevel::Error : LogLevel::Info, line);
    });

    // The title's pictures and the backdrops of the login and home screens, the largest that the start shows, each at
    // the size that the first window shows it (as `WindowPicture` asks for it).
    using tindral::Screen;
    const Vec2 window = Screen::firstWindowPixels();
    const int width = static_cast<int>(window.x);
    const int height = static_cast<int>(window.y);
    const double designScale = std::min(double(width) / Screen::designSize.x, double(height) / Screen::designSize.y);
    // The login's first connection needs the TLS back end.
    tindral::WebSocketClient::prepare();
    tindral::prefetchPictures({{"title_hall", width, height, designScale},
                               {"title_logo"},
                               {"ui_backdrop", width, height},
                               {"home_hall", width, height}});
    // A demo goes home at once, and its waiting popup comes over home in the same frame: the popup's balls too.
    if (const Json& config = tindral::launchOptions().config();
        config.contains("IS_DEMO") && config.at("IS_DEMO") == true) {
        tindral::prefetchPictures({{"loader_ball_1"},
                                   {"loader_ball_2"},
                                   {"loader_ball_3"},
                                   {"loader_ball_6"},
                                   {"loader_ball_8"},
                                   {"loader_shadow"}});
    }
    Scenes::setBuildList({
        {"Boot", Template("BootScene")},
        {std::string(PreloaderManager::applicationSceneName), Template("ApplicationScene")},
        {std::string(PreloaderManager::gameSceneName), Template("GameScene")},
    });
    // The application's scene is compiled on Qt's loader thread while the boot scene is made and shown.
    tindral::QtHost& host = tindral::QtHost::get();
    host.compiled("BootScene");
    host.compileAhead("ApplicationScene");
    Scenes::load(PreloaderManager::bootScene);
}

} // namespace quorvel
