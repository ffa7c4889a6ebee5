// The files of the stand-in's data folder: written so that a kill or a power cut at any moment leaves the old one or
// the new one, and read so that an odd file stops the start with one line rather than hang it or be taken for none.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include <sys/stat.h>

namespace standin {

/// Creates the folder if need be, and writes and removes a draft in it, so that a folder that cannot keep a file
/// stops the start rather than every save after it. Throws std::runtime_error, worded for the user, when it cannot.
void prepareDataFolder(const std::filesystem::path& folder);

/// What the file holds, or nothing when there is no file. Throws std::runtime_error, naming the file and why, for one
/// that is there but cannot be read as `readJsonFile` reads it, and for a link to nothing, which is not taken for no
/// file: the save after it would replace the link. A draft that a kill left beside a file that is read, or missing,
/// is removed.
std::optional<nlohmann::json> readSavedFile(const std::filesystem::path& file);

/// Replaces `file` with `text` in one step, through a draft beside it that is on the disk before it takes the file's
/// place. On failure the file is as it was, and the draft is gone.
std::error_code replaceFile(const std::filesystem::path& file, std::string_view text);

/// One file of the data folder, which says why a save failed once for each run of failures.
class SavedFile {
public:
    /// Keeps nothing when `file` is empty.
    explicit SavedFile(std::filesystem::path file = {}) : m_file(std::move(file)) {}

    const std::filesystem::path& path() const { return m_file; }
    bool keeps() const { return !m_file.empty(); }

    /// False when it could not; the first failure since the last save that succeeded is logged as an error.
    bool replace(std::string_view text);

    /// What it holds, as `readSavedFile` reads it, and notes the file as this run knows it.
    std::optional<nlohmann::json> read();
    /// Whether the file on the disk is no longer the one that this run last read or wrote: emptied, replaced or
    /// removed behind its back, so that what it holds would be lost at the next start unless it is written again.
    bool changedBehind() const;
    /// Whether the last save failed.
    bool failing() const { return m_failing; }

private:
    /// What tells one state of a file from another without reading it; none for no file.
    struct Mark {
        dev_t device = 0;
        ino_t inode = 0;
        off_t size = 0;
        timespec modified{};
    };
    static std::optional<Mark> markOf(const std::filesystem::path& file);

    std::filesystem::path m_file;
    bool m_failing = false;
    std::optional<Mark> m_known;
};

} // namespace standin
