#include "platform/AppPaths.h"

#include "base/Instances.h"

#include <cstdlib>
#include <pwd.h>
#include <unistd.h>

namespace tindral {
namespace {

namespace fs = std::filesystem;

struct Folders {
    std::optional<fs::path> data;
    std::optional<fs::path> state;
};

/// The XDG rules say to ignore a variable that is not an absolute path.
std::optional<fs::path> absolutePathIn(const char* variable) {
    const char* value = std::getenv(variable);
    if (value == nullptr || !fs::path(value).is_absolute())
        return std::nullopt;
    return value;
}

fs::path homeFolder() {
    if (auto home = absolutePathIn("HOME"))
        return *home;
    if (const passwd* user = getpwuid(getuid()))
        return user->pw_dir;
    throw fs::filesystem_error("no home folder", std::make_error_code(std::errc::no_such_file_or_directory));
}

fs::path standardFolder(const char* variable, const char* belowHome) {
    const auto chosen = absolutePathIn(variable);
    return (chosen ? *chosen : homeFolder() / belowHome) / "tindral";
}

fs::path prepared(const fs::path& folder) {
    if (fs::create_directories(folder))
        fs::permissions(folder, fs::perms::owner_all);
    if (access(folder.c_str(), W_OK | X_OK) != 0)
        throw fs::filesystem_error("not writable", folder, std::error_code(errno, std::generic_category()));
    return fs::canonical(folder);
}

} // namespace

void AppPaths::useStandardFolders() {
    instanceOf<Folders>() = {prepared(standardFolder("XDG_DATA_HOME", ".local/share")),
                             prepared(standardFolder("XDG_STATE_HOME", ".local/state"))};
}

void AppPaths::useFolder(const fs::path& folder) {
    const fs::path path = prepared(folder);
    instanceOf<Folders>() = {path, path};
}

const std::optional<fs::path>& AppPaths::dataFolder() {
    return instanceOf<Folders>().data;
}

const std::optional<fs::path>& AppPaths::stateFolder() {
    return instanceOf<Folders>().state;
}

} // namespace tindral
