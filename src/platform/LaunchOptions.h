#pragma once

#include "base/Json.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tindral {

/// A mistake on the command line, described in one line for the user.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct ServerAddress {
    std::string host;
    std::uint16_t port = 0;

    /// Reads "HOST:PORT"; an IPv6 host stands, and stays, in square brackets. Throws `UsageError`.
    static ServerAddress parse(std::string_view text);
    std::string toString() const;
    bool operator==(const ServerAddress&) const = default;
};

/// What the command line asked of this run.
class LaunchOptions {
public:
    std::optional<ServerAddress> server;
    std::optional<std::filesystem::path> dataDir;
    bool fullscreen = false;
    /// Empty when there is none.
    std::string deepLink;
    bool showHelp = false;
    bool showVersion = false;

    /// The object that `--config` gave; empty without one.
    const Json& config() const;
    void setConfig(Json config);

    /// Reads the arguments that follow the program's name. Throws `UsageError`.
    static LaunchOptions parse(std::span<const std::string> arguments);
    /// For programs with further options: when `arguments[index]` is `--server`, `--data-dir` or `--config`, reads it,
    /// leaves `index` on its value and returns true. Throws `UsageError`.
    bool parseSharedOption(std::span<const std::string> arguments, std::size_t& index);

private:
    std::shared_ptr<const Json> m_config;
};

const LaunchOptions& launchOptions();
/// Also moves the player's files to the data folder, if the options name one. Throws `UsageError` if it is unusable.
void setLaunchOptions(LaunchOptions options);

/// The start of the game's `main`: sets the options and the player's folders from the command line, lets `check`
/// throw `UsageError` for what the game cannot use, then holds the data folder. Returns an exit code when the program
/// has nothing left to do, having printed the help, the version, the mistake or that another game holds the folder.
std::optional<int> applyCommandLine(int argc, const char* const* argv, const std::function<void()>& check = {});

class XConnection;

/// The display check's connection to the X server, kept open while Qt makes its own.
class DisplayHold {
public:
    DisplayHold();
    DisplayHold(DisplayHold&&) noexcept;
    DisplayHold& operator=(DisplayHold&&) noexcept;
    ~DisplayHold();

private:
    friend DisplayHold expectDisplay();
    std::unique_ptr<XConnection> m_connection;
};

/// Throws `UsageError` when Qt would find no display to open a window on, and so abort. Keep what it returns until Qt's
/// application has been made.
[[nodiscard]] DisplayHold expectDisplay();

/// The version of this build, such as "1.2.0".
std::string_view applicationVersion();

} // namespace tindral
