/*
 * Turns the command line into a run's options and checks that a window could be opened.
 * applyCommandLine parses the arguments, answers a request for help or the version, settles the
 * data folder, stores the options where launchOptions() finds them, runs the caller's check and
 * then holds the folder. Mistakes travel as UsageError to its one catch, which prints them and
 * yields the exit code. expectDisplay stands apart from that path: it throws UsageError to its own
 * caller, and what it returns has to outlive the making of Qt's application.
 */
#include "platform/LaunchOptions.h"

#include "base/Instances.h"
#include "files/JsonText.h"
#include "files/KeptFile.h"
#include "platform/AppPaths.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <dlfcn.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <vector>

namespace tindral {

/// A connection to the X server at `display`, or none when it does not answer. The client library is looked up as
/// Qt's own X platform would find it; without it, the answer is left to Qt.
class XConnection {
public:
    // With the library or one of its functions missing, m_opens keeps its initial true, which
    // leaves the decision to Qt. Only a connection that was tried and reports an error turns it
    // false.
    explicit XConnection(const std::string& display) : m_library(dlopen("libxcb.so.1", RTLD_NOW | RTLD_LOCAL)) {
        if (m_library == nullptr)
            return;
        using Connect = void* (*)(const char*, int*);
        using HasError = int (*)(void*);
        const auto connect = reinterpret_cast<Connect>(dlsym(m_library, "xcb_connect"));
        const auto hasError = reinterpret_cast<HasError>(dlsym(m_library, "xcb_connection_has_error"));
        m_disconnect = reinterpret_cast<Disconnect>(dlsym(m_library, "xcb_disconnect"));
        // m_disconnect is checked before connecting, so the destructor has a function to call
        // whenever m_connection is set.
        if (connect == nullptr || hasError == nullptr || m_disconnect == nullptr)
            return;
        m_connection = connect(display.c_str(), nullptr);
        // xcb_connect returns a connection object even when it fails, so failure shows in the
        // error code and not as a null pointer. That object has to be disconnected too.
        m_opens = hasError(m_connection) == 0;
    }
    // A copy would disconnect and unload a second time.
    XConnection(const XConnection&) = delete;
    XConnection& operator=(const XConnection&) = delete;
    ~XConnection() {
        // The connection closes before the library goes, since m_disconnect points into the
        // library's code.
        if (m_connection != nullptr)
            m_disconnect(m_connection);
        if (m_library != nullptr)
            dlclose(m_library);
    }

    bool opens() const { return m_opens; }

private:
    using Disconnect = void (*)(void*);
    void* m_library;
    Disconnect m_disconnect = nullptr;
    void* m_connection = nullptr;
    bool m_opens = true;
};

namespace {

constexpr int UsageExitCode = 2;

/// A compositor's socket is a path, or a name in the runtime folder.
bool hasWaylandSocket(std::string_view name, std::string_view runtimeFolder) {
    if (name.starts_with('/'))
        return std::filesystem::exists(name);
    // With no runtime folder a bare name cannot be resolved. Without this test it would be looked
    // up relative to the working directory.
    return !runtimeFolder.empty() && std::filesystem::exists(std::filesystem::path(runtimeFolder) / name);
}

constexpr std::string_view Help = R"(Usage: tindral [OPTION]... [DEEP_LINK]
An online billiards game.

  --server HOST:PORT  play on this server
  --data-dir DIR      keep the player's files in DIR, not in the XDG folders
  --config FILE       override feature switches and hosts from a JSON file
  --fullscreen        let the game fill the screen
  --help              show this help
  --version           show the version

A DEEP_LINK such as tindral://play?uid=TOKEN&tid=7 opens the game as that link would.
)";

// Colons are allowed only within brackets. For "::1:80" the caller splits off port 80 and passes
// "::1", which is refused, while "[::1]:80" passes "[::1]", whose inner "::1" is accepted. "[]" is
// refused because nothing is left inside.
bool isHost(std::string_view host) {
    constexpr std::string_view NameLetters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789.-_";
    constexpr std::string_view Ipv6Letters = "abcdefABCDEF0123456789:.";
    const bool bracketed = host.starts_with('[') && host.ends_with(']');
    if (bracketed)
        host = host.substr(1, host.size() - 2);
    return !host.empty() && host.find_first_not_of(bracketed ? Ipv6Letters : NameLetters) == std::string_view::npos;
}

Json readConfig(const std::string& file) {
    // Far beyond any configuration.
    constexpr std::size_t largestConfig = 16 << 20;
    // The limit is 16 MiB (16 << 20 bytes). Each outcome but Found::Text ends in a UsageError that
    // carries the reason; a missing file gets its reason here.
    files::FileText read = files::readFile(file, largestConfig);
    if (read.found == files::Found::Absent)
        read.reason = "No such file or directory";
    if (read.found != files::Found::Text)
        throw UsageError(fmt::format("cannot read the config file '{}': {}", file, read.reason));
    Json config;
    try {
        config = files::parseJson<Json>(read.text);
    } catch (const files::JsonRefused& refused) {
        throw UsageError(fmt::format("the config file '{}' is not JSON that the game reads: {}", file, refused.what()));
    }
    // Valid JSON such as [1] or "x" is refused as well, so that config() hands its callers an
    // object.
    if (!config.is_object())
        throw UsageError(fmt::format("the config file '{}' must hold a JSON object", file));
    return config;
}

/// The scheme is the one part of a link that is read without regard to case.
bool isDeepLink(std::string_view argument) {
    constexpr std::string_view scheme = "tindral://";
    // The size is compared first because std::equal reads as many characters of the argument as
    // the scheme has, ten, whatever the argument's length.
    return argument.size() >= scheme.size() &&
           std::equal(scheme.begin(), scheme.end(), argument.begin(), [](char wanted, char given) {
               // std::tolower is undefined for negative values, which bytes above 127 would be
               // where char is signed; hence the cast.
               return wanted == std::tolower(static_cast<unsigned char>(given));
           });
}

// Runs a choice of folders and turns a filesystem_error into a UsageError, the one exception that
// applyCommandLine catches.
template <class Choice>
void chooseFolders(Choice choice) {
    try {
        choice();
    } catch (const std::filesystem::filesystem_error& error) {
        throw UsageError(fmt::format("cannot keep files in '{}': {}", error.path1().string(), error.code().message()));
    }
}

} // namespace

ServerAddress ServerAddress::parse(std::string_view text) {
    // Splits at the last colon, since a bracketed IPv6 host has colons of its own.
    if (const auto colon = text.rfind(':'); colon != std::string_view::npos) {
        ServerAddress address{std::string(text.substr(0, colon))};
        const char* end = text.data() + text.size();
        const auto read = std::from_chars(text.data() + colon + 1, end, address.port);
        // from_chars reports 65536 as out of range for the 16-bit port and an empty port as
        // invalid. For "80x" it stops at the x, so the pointer comparison refuses what follows the
        // digits.
        if (read.ec == std::errc() && read.ptr == end && address.port != 0 && isHost(address.host))
            return address;
    }
    throw UsageError(fmt::format("'{}' is not a server address: give HOST:PORT, with a port from 1 to 65535", text));
}

std::string ServerAddress::toString() const {
    return fmt::format("{}:{}", host, port);
}

const Json& LaunchOptions::config() const {
    // Static, so that the returned reference stays valid when no configuration was given.
    static const auto none = Json::object();
    return m_config ? *m_config : none;
}

void LaunchOptions::setConfig(Json config) {
    // Copies of the options share this one object, which is const and so cannot change under any
    // of them.
    m_config = std::make_shared<const Json>(std::move(config));
}

bool LaunchOptions::parseSharedOption(std::span<const std::string> arguments, std::size_t& index) {
    const std::string& option = arguments[index];
    // Moves index on to the value, while option still refers to the argument before it, for the
    // message. A value beginning with "--" is taken for a forgotten one: "--data-dir --fullscreen"
    // is an error, not a folder of that name.
    const auto value = [&]() -> const std::string& {
        if (++index == arguments.size() || arguments[index].empty() || arguments[index].starts_with("--"))
            throw UsageError(fmt::format("{} needs a value", option));
        return arguments[index];
    };

    if (option == "--server")
        server = ServerAddress::parse(value());
    else if (option == "--data-dir")
        dataDir = value();
    else if (option == "--config")
        setConfig(readConfig(value()));
    else
        return false;
    return true;
}

LaunchOptions LaunchOptions::parse(std::span<const std::string> arguments) {
    LaunchOptions options;
    for (std::size_t index = 0; index < arguments.size(); ++index) {
        // Index is left on the option's value, and the loop's own step passes it: "--server" at 0
        // leaves index at 1, and reading goes on at 2.
        if (options.parseSharedOption(arguments, index))
            continue;

        const std::string& argument = arguments[index];
        if (argument == "--fullscreen")
            options.fullscreen = true;
        else if (argument == "--help" || argument == "-h")
            options.showHelp = true;
        else if (argument == "--version")
            options.showVersion = true;
        else if (argument.starts_with('-'))
            throw UsageError(fmt::format("unknown option '{}' (try --help)", argument));
        else if (!isDeepLink(argument))
            throw UsageError(
                fmt::format("unknown argument '{}': a deep link begins with tindral:// (try --help)", argument));
        else if (options.deepLink.empty())
            options.deepLink = argument;
        else
            throw UsageError("only one deep link can be given (try --help)");
    }
    return options;
}

const LaunchOptions& launchOptions() {
    return instanceOf<LaunchOptions>();
}

void setLaunchOptions(LaunchOptions options) {
    // The folder is chosen before the options are stored, so if that throws, the earlier options
    // stay in force.
    if (options.dataDir)
        chooseFolders([&] { AppPaths::useFolder(*options.dataDir); });
    instanceOf<LaunchOptions>() = std::move(options);
}

std::string_view applicationVersion() {
    return TINDRAL_VERSION;
}

// Defined here, where XConnection is a complete type, as the unique_ptr needs in order to destroy
// it.
DisplayHold::DisplayHold() = default;
DisplayHold::DisplayHold(DisplayHold&&) noexcept = default;
DisplayHold& DisplayHold::operator=(DisplayHold&&) noexcept = default;
DisplayHold::~DisplayHold() = default;

DisplayHold expectDisplay() {
    const auto given = [](const char* name) -> std::string_view {
        const char* value = std::getenv(name);
        return value != nullptr ? value : "";
    };
    const std::string_view chosen = given("QT_QPA_PLATFORM");
    // Without a choice Qt takes X11 or Wayland, whichever is there; the other platforms need no display.
    const bool x11 = chosen.empty() || chosen.starts_with("xcb");
    // A prefix is enough, so variants such as "wayland-egl" count too.
    const bool wayland = chosen.empty() || chosen.starts_with("wayland");
    if (!x11 && !wayland)
        return {};
    const std::string_view display = x11 ? given("DISPLAY") : "";
    const std::string_view compositor = wayland ? given("WAYLAND_DISPLAY") : "";
    if (display.empty() && compositor.empty())
        throw UsageError("there is no display to open the window on: set DISPLAY, or run the game under xvfb-run");
    // Qt would abort on a display that is named but not there, so it is tried first. The connection stays open until
    // Qt has its own: a server that resets when its last client leaves, as under xvfb-run, would otherwise refuse Qt
    // for the moment that its reset takes.
    DisplayHold hold;
    if (!display.empty()) {
        hold.m_connection = std::make_unique<XConnection>(std::string(display));
        // Also true when the client library could not be used; the hold then contains no open
        // connection.
        if (hold.m_connection->opens())
            return hold;
        // A failed X connection is dropped, and Wayland still gets its chance if the platform
        // choice allows it.
        hold.m_connection.reset();
    }
    // For Wayland it is enough that the socket exists; no connection is made, and the hold
    // returned is empty.
    if (!compositor.empty() && hasWaylandSocket(compositor, given("XDG_RUNTIME_DIR")))
        return hold;
    // When both were named and both failed, the message speaks of DISPLAY.
    const std::string named =
        !display.empty() ? fmt::format("DISPLAY '{}'", display) : fmt::format("WAYLAND_DISPLAY '{}'", compositor);
    throw UsageError(fmt::format("cannot open the display named by {}: start it, set DISPLAY to one that runs, or run "
                                 "the game under xvfb-run",
                                 named));
}

std::optional<int> applyCommandLine(int argc, const char* const* argv, const std::function<void()>& check) {
    try {
        // Skips the program's name; with argc 0 the range is empty instead of beginning past its
        // end.
        const std::vector<std::string> arguments(argv + std::min(argc, 1), argv + argc);
        LaunchOptions options = LaunchOptions::parse(arguments);
        // Answered before any folder is chosen or held. Parsing has already finished, so "--help
        // --bogus" reports the unknown option; with both flags given, help wins.
        if (options.showHelp || options.showVersion) {
            fmt::print("{}", options.showHelp ? std::string(Help) : fmt::format("tindral {}\n", applicationVersion()));
            return EXIT_SUCCESS;
        }
        if (!options.dataDir)
            chooseFolders(AppPaths::useStandardFolders);
        setLaunchOptions(std::move(options));
        // The check runs once options and folders are set, so it can rely on launchOptions().
        if (check)
            check();
        // An empty string means that the folder is now held; any other text is the message for the
        // user.
        if (std::string held = AppPaths::holdDataFolder(); !held.empty())
            throw UsageError(held);
        return std::nullopt;
    } catch (const UsageError& error) {
        fmt::print(stderr, "tindral: {}\n", error.what());
        return UsageExitCode;
    }
}

} // namespace tindral
