// What can stand at the place of a file that ships with the game, which a player or a broken package can change.
#pragma once

#include <fmt/format.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <sys/stat.h>

namespace tindral {

/// One kind of thing in a file's place, made at `file`, with the reason that the game gives for it.
struct BrokenFile {
    std::string name;
    std::function<void(const std::filesystem::path& file)> make;
    std::string reason;
};

/// Each kind that no read may wait on or take whole; the last is a file of `tooLarge` bytes, one past a bound of whole
/// mebibytes, that begins with `start` and holds no blocks on the disk after it.
inline std::vector<BrokenFile> brokenFiles(std::uintmax_t tooLarge, std::string start = "{}") {
    namespace fs = std::filesystem;
    return {
        {"a FIFO", [](const fs::path& file) { mkfifo(file.c_str(), 0600); }, "it is a FIFO, not a regular file"},
        {"a folder", [](const fs::path& file) { fs::create_directory(file); }, "it is a folder, not a regular file"},
        {"a link to nothing", [](const fs::path& file) { fs::create_symlink(file.string() + ".gone", file); },
         "it is a link to nothing"},
        {"an endless device", [](const fs::path& file) { fs::create_symlink("/dev/zero", file); },
         "it is a device, not a regular file"},
        {"a file far too large",
         [tooLarge, start](const fs::path& file) {
             std::ofstream(file, std::ios::binary) << start;
             fs::resize_file(file, tooLarge);
         },
         fmt::format("it is larger than {} MiB", (tooLarge - 1) >> 20)},
    };
}

} // namespace tindral
