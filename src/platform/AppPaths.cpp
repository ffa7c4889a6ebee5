#include "platform/AppPaths.h"

#include "base/Instances.h"
#include "base/Log.h"

#include <fmt/format.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <utility>

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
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

/// The process's hold on its data folder: the folder itself, opened and locked, so that nothing else can stand in the
/// place of a lock file, and nothing is left behind.
class FolderHold {
public:
    FolderHold() = default;
    FolderHold(const FolderHold&) = delete;
    FolderHold& operator=(const FolderHold&) = delete;
    ~FolderHold() { release(); }

    /// A lock is held by an open file, and a second open of the same folder in this process would be refused by the
    /// first, so the folder that is held already is taken as held.
    std::string take(const fs::path& folder) {
        const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        struct stat status {};
        if (descriptor < 0 || ::fstat(descriptor, &status) != 0)
            return unheld(descriptor, folder, errno);
        if (m_descriptor >= 0 && status.st_dev == m_device && status.st_ino == m_inode) {
            ::close(descriptor);
            return {};
        }
        int locked = 0;
        while ((locked = ::flock(descriptor, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
        }
        if (locked != 0 && errno == EWOULDBLOCK) {
            ::close(descriptor);
            return fmt::format("another game is running on the data folder '{}': close it first, or play another "
                               "player with a --data-dir of their own",
                               folder.string());
        }
        if (locked != 0)
            return unheld(descriptor, folder, errno);
        release();
        m_descriptor = descriptor;
        m_device = status.st_dev;
        m_inode = status.st_ino;
        return {};
    }

private:
    static std::string unheld(int descriptor, const fs::path& folder, int error) {
        if (descriptor >= 0)
            ::close(descriptor);
        Log::warning(
            fmt::format("{} cannot be held for this game alone ({}); a second game on it could lose an account",
                        folder.string(), std::strerror(error)));
        return {};
    }

    void release() {
        if (m_descriptor >= 0)
            ::close(std::exchange(m_descriptor, -1));
    }

    int m_descriptor = -1;
    dev_t m_device = 0;
    ino_t m_inode = 0;
};

} // namespace

std::string AppPaths::holdDataFolder() {
    const auto& folder = dataFolder();
    // Not an instance of the run: a test's new run in the same process must not lose the process's hold.
    static FolderHold hold;
    return folder ? hold.take(*folder) : std::string();
}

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
