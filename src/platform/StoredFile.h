#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace tindral {

/// Nesting far beyond what the game writes. A deeper file is taken as damaged when read, so that nothing read can
/// overflow a later write, which recurses.
inline constexpr int MaxStoredJsonDepth = 128;

/// Far beyond what the game writes. A larger file is damaged, and no more of it is read, so that a huge or endless
/// file cannot take all memory.
inline constexpr std::size_t MaxStoredFileBytes = 16 << 20;

/// What reading a file of the player's, or one that the command line names, found there.
struct StoredFile {
    enum class Kind {
        Absent,
        Read,
        /// A link whose target does not exist.
        DanglingLink,
        /// A regular file larger than `MaxStoredFileBytes`; nothing of it is kept.
        Oversized,
        /// There, but it could not be opened or read, or it is no regular file: `problem` says why.
        Refused,
    };

    Kind kind = Kind::Absent;
    std::string text;
    /// Such as "Permission denied" or "it is a FIFO, not a regular file".
    std::string problem;

    /// Reads a regular file, at once: a FIFO, a device or a folder in its place is refused without waiting on it.
    static StoredFile read(const std::filesystem::path& path);
};

/// Why `path` is no file to write to, such as "it is a FIFO, not a regular file"; empty when it is a regular file or
/// is not there.
std::string irregularity(const std::filesystem::path& path);

/// Discarded when the text is not JSON, or nests deeper than `MaxStoredJsonDepth`.
nlohmann::json parseStoredJson(std::string_view text);

} // namespace tindral
