// The files of the stand-in's data folder: written so that a kill or a power cut at any moment leaves the old one or
// the new one, and read so that an odd file stops the start with one line rather than hang it or be taken for none.
#pragma once

#include "files/KeptFile.h"

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string_view>

#include <sys/stat.h>

namespace standin {

/// Creates the folder if need be, and makes and removes a file in it, so that a folder that cannot keep a file stops
/// the start rather than every save after it. Throws std::runtime_error, worded for the user, when it cannot.
void prepareDataFolder(const std::filesystem::path& folder);

/// One JSON file of the data folder, kept as every file of the programs is: each save through a draft beside it that
/// is on the disk before it takes the file's place, a draft that a kill left removed at the first use, and a failure
/// said once until a save succeeds again.
class SavedFile {
public:
    /// Keeps nothing.
    SavedFile() = default;
    /// Neither read nor written past `bound` bytes.
    SavedFile(const std::filesystem::path& file, std::size_t bound);

    const std::filesystem::path& path() const;
    bool keeps() const { return m_file.has_value(); }

    /// What the file holds, or nothing when there is no file. Throws std::runtime_error, naming the file and why, for
    /// one that is there but cannot be read as `readJsonFile` reads it, and for a link to nothing, which is not taken
    /// for no file: the save after it would replace the link.
    std::optional<nlohmann::json> read();

    /// False when it could not, with the file as it was.
    bool replace(std::string_view text);

    /// Whether the file on the disk is no longer the one that this run last read or wrote: emptied, replaced or
    /// removed behind its back, so that what it holds would be lost at the next start unless it is written again.
    bool changedBehind() const;
    /// Whether the last save failed.
    bool failing() const { return m_file && !m_file->failure().empty(); }

private:
    /// What tells one state of a file from another without reading it; none for no file.
    struct Mark {
        dev_t device = 0;
        ino_t inode = 0;
        off_t size = 0;
        timespec modified{};
    };
    static std::optional<Mark> markOf(const std::filesystem::path& file);

    std::optional<tindral::files::KeptFile> m_file;
    std::optional<Mark> m_known;
};

} // namespace standin
