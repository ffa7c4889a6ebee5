#include "files/KeptFile.h"

#include "base/Instances.h"
#include "base/Log.h"

#include <fmt/format.h>

#include <cerrno>
#include <cstring>
#include <map>
#include <mutex>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tindral::files {
namespace {

namespace fs = std::filesystem;

std::string systemReason(int error = errno) {
    return std::strerror(error);
}

std::string_view kindOf(mode_t mode) {
    if (S_ISDIR(mode))
        return "a folder";
    if (S_ISFIFO(mode))
        return "a FIFO";
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return "a device";
    if (S_ISSOCK(mode))
        return "a socket";
    if (S_ISLNK(mode))
        return "a link";
    return "something else";
}

std::string notRegular(mode_t mode) {
    return fmt::format("it is {}, not a regular file", kindOf(mode));
}

std::string sizeText(std::size_t bytes) {
    if (bytes >= (1u << 20) && bytes % (1u << 20) == 0)
        return fmt::format("{} MiB", bytes >> 20);
    if (bytes >= (1u << 10) && bytes % (1u << 10) == 0)
        return fmt::format("{} KiB", bytes >> 10);
    return fmt::format("{} bytes", bytes);
}

/// Closes the file when it goes.
class Descriptor {
public:
    explicit Descriptor(int descriptor) : m_descriptor(descriptor) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (m_descriptor >= 0)
            ::close(m_descriptor);
    }

    int get() const { return m_descriptor; }
    bool isOpen() const { return m_descriptor >= 0; }
    /// Closes it now, for the error that a close can bring; empty when there is none.
    std::string close() { return ::close(std::exchange(m_descriptor, -1)) == 0 ? std::string() : systemReason(); }

private:
    int m_descriptor;
};

std::string writeAll(int descriptor, std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = ::write(descriptor, text.data(), text.size());
        if (written >= 0)
            text.remove_prefix(static_cast<std::size_t>(written));
        else if (errno != EINTR)
            return systemReason();
    }
    return {};
}

/// Makes a rename in the folder last through a power cut.
std::string syncFolder(const fs::path& file) {
    const fs::path folder = file.has_parent_path() ? file.parent_path() : ".";
    const Descriptor directory(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!directory.isOpen() || ::fsync(directory.get()) != 0)
        return systemReason();
    return {};
}

/// What is known of each file that the process keeps, whichever object names it.
struct FileState {
    bool used = false;
    std::string failure;
};

/// What is known of the files of this run: a test's new run, as the program's, starts knowing none.
struct FileStates {
    std::map<std::string, FileState, std::less<>> files;
};

std::mutex statesLock;

/// Called with `statesLock` held.
FileState& stateOf(const fs::path& file) {
    return instanceOf<FileStates>().files[file.string()];
}

FileText refused(Found found, std::string reason) {
    return {found, {}, std::move(reason)};
}

/// Why `path` could not be opened: what stands there, when that is no regular file.
FileText openFailure(const fs::path& path, const struct stat& link, int error) {
    if (error == ENOENT && S_ISLNK(link.st_mode))
        return refused(Found::Damaged, "it is a link to nothing");
    struct stat target {};
    if (::stat(path.c_str(), &target) == 0 && !S_ISREG(target.st_mode))
        return refused(Found::NotRegular, notRegular(target.st_mode));
    return refused(Found::Unreadable, systemReason(error));
}

} // namespace

FileText readFile(const fs::path& file, std::size_t bound) {
    struct stat link {};
    if (::lstat(file.c_str(), &link) != 0)
        return errno == ENOENT ? FileText{} : refused(Found::Unreadable, systemReason());

    // Without O_NONBLOCK, opening a FIFO waits for a writer that may never come.
    Descriptor descriptor(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (!descriptor.isOpen())
        return openFailure(file, link, errno);
    struct stat status {};
    if (::fstat(descriptor.get(), &status) != 0)
        return refused(Found::Unreadable, systemReason());
    if (!S_ISREG(status.st_mode))
        return refused(Found::NotRegular, notRegular(status.st_mode));
    const auto size = static_cast<std::size_t>(status.st_size);
    if (status.st_size < 0 || size > bound)
        return refused(Found::TooLarge, fmt::format("it is larger than {}", sizeText(bound)));

    FileText read{Found::Text, std::string(size, '\0'), {}};
    std::size_t filled = 0;
    // One byte more than the size said, to see whether it grew.
    char probe = 0;
    for (;;) {
        const bool probing = filled == size;
        const ssize_t count = probing ? ::read(descriptor.get(), &probe, 1)
                                      : ::read(descriptor.get(), read.text.data() + filled, size - filled);
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            return refused(Found::Unreadable, systemReason());
        if (count == 0 && probing)
            return read;
        if (count == 0 || probing)
            return refused(Found::Unreadable, "it changed while it was read");
        filled += static_cast<std::size_t>(count);
    }
}

std::string irregularity(const fs::path& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0)
        return errno == ENOENT ? std::string() : systemReason();
    return S_ISREG(status.st_mode) ? std::string() : notRegular(status.st_mode);
}

std::string cannotRead(const fs::path& file, std::string_view reason) {
    return fmt::format("Cannot read {}: {}", file.string(), reason);
}

KeptFile::KeptFile(fs::path file, Keeping keeping) : m_file(std::move(file)), m_keeping(keeping) {}

fs::path KeptFile::draft() const {
    return m_file.string() + ".new";
}

void KeptFile::firstUse() const {
    {
        const std::lock_guard lock(statesLock);
        if (std::exchange(stateOf(m_file).used, true))
            return;
    }
    const fs::path draft = this->draft();
    struct stat status {};
    if (::lstat(draft.c_str(), &status) != 0)
        return;
    // Only a kill between the draft and its rename leaves a regular file there; anything else was put there.
    if (S_ISREG(status.st_mode) && ::unlink(draft.c_str()) == 0)
        return;
    const std::string reason =
        S_ISREG(status.st_mode)
            ? fmt::format("its draft {} cannot be removed: {}", draft.string(), systemReason())
            : fmt::format("{} stands at the name of its draft, {}", kindOf(status.st_mode), draft.string());
    settle(reason);
}

FileText KeptFile::read() const {
    firstUse();
    return readFile(m_file, m_keeping.bound);
}

bool KeptFile::replace(std::string_view text) const {
    firstUse();
    if (text.size() > m_keeping.bound)
        return settle(fmt::format("it would be larger than {}", sizeText(m_keeping.bound)));

    const fs::path draft = this->draft();
    const mode_t mode = m_keeping.ownerOnly ? 0600 : 0666;
    Descriptor descriptor(::open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode));
    if (!descriptor.isOpen())
        return settle(errno == EEXIST ? fmt::format("something stands at the name of its draft, {}", draft.string())
                                      : systemReason());
    std::string failure = writeAll(descriptor.get(), text);
    // Else a power cut soon after the rename can leave the new name on an empty file.
    if (failure.empty() && m_keeping.synced && ::fsync(descriptor.get()) != 0)
        failure = systemReason();
    if (std::string closing = descriptor.close(); failure.empty())
        failure = std::move(closing);
    if (failure.empty() && ::rename(draft.c_str(), m_file.c_str()) != 0)
        failure = systemReason();
    if (!failure.empty()) {
        ::unlink(draft.c_str());
        return settle(failure);
    }
    return settle(m_keeping.synced ? syncFolder(m_file) : std::string());
}

bool KeptFile::append(std::string_view text) const {
    {
        const std::lock_guard lock(statesLock);
        stateOf(m_file).used = true;
    }
    const mode_t mode = m_keeping.ownerOnly ? 0600 : 0666;
    Descriptor descriptor(
        ::open(m_file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, mode));
    if (!descriptor.isOpen()) {
        // A FIFO that no one reads cannot be opened without blocking.
        struct stat status {};
        const int error = errno;
        if (::stat(m_file.c_str(), &status) == 0 && !S_ISREG(status.st_mode))
            return settle(notRegular(status.st_mode));
        return settle(systemReason(error));
    }
    struct stat status {};
    if (::fstat(descriptor.get(), &status) != 0)
        return settle(systemReason());
    if (!S_ISREG(status.st_mode))
        return settle(notRegular(status.st_mode));
    if (static_cast<std::size_t>(status.st_size) + text.size() > m_keeping.bound)
        return settle(fmt::format("it would be larger than {}", sizeText(m_keeping.bound)));
    if (std::string failure = writeAll(descriptor.get(), text); !failure.empty()) {
        // No half line is left for the next reader to stumble on.
        const bool restored = ::ftruncate(descriptor.get(), status.st_size) == 0;
        return settle(restored ? failure : failure + ", and what was written of it stays");
    }
    return settle(descriptor.close());
}

std::string KeptFile::failure() const {
    const std::lock_guard lock(statesLock);
    return stateOf(m_file).failure;
}

void KeptFile::refuseSave(std::string_view reason) const {
    settle(reason.empty() ? "it cannot be saved" : reason);
}

bool KeptFile::settle(std::string_view failure) const {
    bool said = false;
    {
        const std::lock_guard lock(statesLock);
        std::string& kept = stateOf(m_file).failure;
        said = !kept.empty();
        kept = failure;
    }
    if (failure.empty()) {
        if (said)
            Log::info(fmt::format("{} is saved again", m_file.string()));
        return true;
    }
    // A full disk fails every save, and a slider saves many times a second.
    if (!said)
        Log::error(fmt::format("Cannot save {}: {}", m_file.string(), failure));
    return false;
}

} // namespace tindral::files
