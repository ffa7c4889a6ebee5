#pragma once

#include <filesystem>
#include <optional>

namespace tindral {

/// Where the player's files are kept. Until folders are chosen there are none, and nothing is written to disk.
class AppPaths {
public:
    /// Creates and uses the user's XDG folders. Throws `std::filesystem::filesystem_error`.
    static void useStandardFolders();
    /// Creates and uses one folder for everything. Throws `std::filesystem::filesystem_error`.
    static void useFolder(const std::filesystem::path& folder);

    /// For what must not be lost: preferences and secrets.
    static const std::optional<std::filesystem::path>& dataFolder();
    /// For what may be: logs and screenshots.
    static const std::optional<std::filesystem::path>& stateFolder();
};

} // namespace tindral
