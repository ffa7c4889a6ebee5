#pragma once

#include "base/Json.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tindral {

/// The read-only files that ship with the game, reached by resource path.
///
/// A resource path such as "data/cueStartup" is relative to the root and may leave out a ".json" or ".txt" extension.
/// No path leads out of the root.
class Resources {
public:
    /// The `share` folder beside the program's own folder, unless another was set.
    static const std::filesystem::path& root();
    /// For tests with content of their own; call it before anything is loaded.
    static void setRoot(std::filesystem::path root);

    static std::optional<std::filesystem::path> findFile(std::string_view path);
    /// The resource paths, with extensions, of the files directly in a folder, in alphabetical order.
    static std::vector<std::string> list(std::string_view folder);

    /// A text that may be missing. One that is there but cannot be read (a FIFO, a device, a link to nothing, a file
    /// far larger than any that ships) is none as well, and is said in one line that names the file and why.
    static std::optional<std::string> findText(std::string_view path);
    /// A text that must exist: a missing or unreadable one is reported as a fault and is empty.
    static std::string text(std::string_view path);
    /// A document that must exist: a missing, unreadable or malformed one is reported as a fault and is null.
    static Json json(std::string_view path);
};

} // namespace tindral
