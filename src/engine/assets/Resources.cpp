#include "engine/assets/Resources.h"

#include "base/Instances.h"
#include "base/Log.h"
#include "files/KeptFile.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace tindral {
namespace {

namespace fs = std::filesystem;

struct Root {
    fs::path path = fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "share";
};

/// Paths may be put together from ids that a server sent.
bool staysInsideRoot(const fs::path& path) {
    return path.is_relative() && std::find(path.begin(), path.end(), "..") == path.end() &&
           path.native().find('\0') == std::string::npos;
}

/// The largest text that is read: far above the largest that ships (some 20 KiB), and far below what a file put in its
/// place could make the game hold.
constexpr std::size_t TextBound = std::size_t{16} << 20;

/// A resource's text, or why the file that stands for it cannot be read: neither for a missing one.
struct ResourceText {
    std::optional<std::string> text;
    std::string refusal;
};

ResourceText readResource(std::string_view path) {
    if (!staysInsideRoot(path))
        return {};
    for (const char* extension : {"", ".json", ".txt"}) {
        fs::path file = Resources::root() / path;
        file += extension;
        files::FileText read = files::readFile(file, TextBound);
        if (read.found == files::Found::Text)
            return {std::move(read.text), {}};
        // A folder may share a document's name without its extension.
        std::error_code ignored;
        const bool folderOfTheName =
            *extension == '\0' && read.found == files::Found::NotRegular && fs::is_directory(file, ignored);
        if (read.found != files::Found::Absent && !folderOfTheName)
            return {std::nullopt, files::cannotRead(file, read.reason)};
    }
    return {};
}

/// A text that must exist: a missing or refused one is a fault, said in one line.
std::optional<std::string> requiredText(std::string_view path) {
    ResourceText read = readResource(path);
    if (!read.refusal.empty())
        Log::fault(read.refusal);
    else if (!read.text)
        Log::fault(fmt::format("Missing resource \"{}\"", path));
    return std::move(read.text);
}

} // namespace

const fs::path& Resources::root() {
    return instanceOf<Root>().path;
}

void Resources::setRoot(fs::path root) {
    instanceOf<Root>().path = std::move(root);
}

std::optional<fs::path> Resources::findFile(std::string_view path) {
    if (!staysInsideRoot(path))
        return std::nullopt;
    for (const char* extension : {"", ".json", ".txt"}) {
        fs::path file = root() / path;
        file += extension;
        if (std::error_code ignored; fs::is_regular_file(file, ignored))
            return file;
    }
    return std::nullopt;
}

std::vector<std::string> Resources::list(std::string_view folder) {
    std::vector<std::string> paths;
    if (!staysInsideRoot(folder))
        return paths;
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator(root() / folder, ignored)) {
        if (entry.is_regular_file(ignored)) {
            paths.push_back(folder / entry.path().filename());
        } else if (!entry.is_directory(ignored)) {
            // A FIFO, device or broken link among the texts is left out, and said: what it held goes missing.
            const files::FileText read = files::readFile(entry.path(), TextBound);
            if (read.found != files::Found::Text)
                Log::error(files::cannotRead(entry.path(), read.reason));
        }
    }
    std::sort(paths.begin(), paths.end());
    return paths;
}

std::optional<std::string> Resources::findText(std::string_view path) {
    ResourceText read = readResource(path);
    if (!read.refusal.empty())
        Log::error(read.refusal);
    return std::move(read.text);
}

std::string Resources::text(std::string_view path) {
    return requiredText(path).value_or("");
}

Json Resources::json(std::string_view path) {
    try {
        if (const auto text = requiredText(path))
            return Json::parse(*text);
    } catch (const nlohmann::json::exception& error) {
        Log::fault(fmt::format("Malformed resource \"{}\": {}", path, error.what()));
    }
    return nullptr;
}

} // namespace tindral
