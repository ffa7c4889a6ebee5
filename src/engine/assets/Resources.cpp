#include "engine/assets/Resources.h"

#include "base/Instances.h"
#include "base/Log.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <sstream>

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

void reportMissing(std::string_view path) {
    Log::fault(fmt::format("Missing resource \"{}\"", path));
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
    for (const auto& entry : fs::directory_iterator(root() / folder, ignored))
        if (entry.is_regular_file(ignored))
            paths.push_back(folder / entry.path().filename());
    std::sort(paths.begin(), paths.end());
    return paths;
}

std::optional<std::string> Resources::findText(std::string_view path) {
    const auto file = findFile(path);
    if (!file)
        return std::nullopt;
    const std::ifstream stream(*file, std::ios::binary);
    if (!stream)
        return std::nullopt;
    std::ostringstream text;
    text << stream.rdbuf();
    return std::move(text).str();
}

std::string Resources::text(std::string_view path) {
    auto text = findText(path);
    if (!text)
        reportMissing(path);
    return std::move(text).value_or("");
}

Json Resources::json(std::string_view path) {
    try {
        if (const auto text = findText(path))
            return Json::parse(*text);
        reportMissing(path);
    } catch (const nlohmann::json::exception& error) {
        Log::fault(fmt::format("Malformed resource \"{}\": {}", path, error.what()));
    }
    return nullptr;
}

} // namespace tindral
