#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace tindral {

/// Where the player's files are kept. Until folders are chosen there are none, and nothing is written to disk.
class AppPaths {
public:
    /// Creates and uses the user's XDG folders. Throws `std::filesystem::filesystem_error`.
    static void useStandardFolders();
    /// Creates and uses one folder for everything. Throws `std::filesystem::filesystem_error`.
    static void useFolder(const std::filesystem::path& folder);

    /// Keeps the data folder for this process alone until it ends, however it ends: two games on one folder would both
    /// log in, and a new player's two accounts would share one token file. The system lets go of the hold of a process
    /// that died. Empty when it is held, or there is no data folder; else that another process has it. A folder on a
    /// file system that keeps no such holds is played on without one, with one line that says so.
    static std::string holdDataFolder();

    /// For what must not be lost: preferences and secrets.
    static const std::optional<std::filesystem::path>& dataFolder();
    /// For what may be: logs and screenshots.
    static const std::optional<std::filesystem::path>& stateFolder();
};

} // namespace tindral
