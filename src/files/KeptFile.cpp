/*
 * Reads regular files up to a bound, and saves them by a draft renamed over the file, by an append
 * or by a write in place. What was opened is judged by its descriptor before a byte is read or
 * written, and a refusal comes back as a reason in words. A Descriptor owns an open file until it
 * is released, so an early return closes it. Saves report through settle, which keeps the last
 * failure for each path under statesLock and decides whether it is logged.
 */
#include "files/KeptFile.h"

#include "base/Instances.h"
#include "base/Log.h"

#include <fmt/format.h>

#include <cerrno>
#include <cstring>
#include <map>
#include <mutex>
#include <optional>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tindral::files {
namespace {

namespace fs = std::filesystem;

// The default is read from errno at each call, so this must be called before anything else that
// can change errno.
std::string systemReason(int error = errno) {
    return std::strerror(error);
}

// Has no answer for a regular file: callers ask only once S_ISREG has said no.
std::string_view kindOf(mode_t mode) {
    if (S_ISDIR(mode))
        return "a folder";
    if (S_ISFIFO(mode))
        return "a FIFO";
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return "a device";
    if (S_ISSOCK(mode))
        return "a socket";
    // Only a mode from lstat can be a link, as in firstUse; stat follows links to what they name.
    if (S_ISLNK(mode))
        return "a link";
    return "something else";
}

std::string notRegular(mode_t mode) {
    return fmt::format("it is {}, not a regular file", kindOf(mode));
}

// Uses the largest unit that divides the size evenly, so nothing is rounded: 16777216 gives 16
// MiB, 1049600 gives 1025 KiB, and 1536 stays 1536 bytes.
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
    // Takes ownership of the number; a negative one stands for no open file and is never closed by
    // the destructor.
    explicit Descriptor(int descriptor) : m_descriptor(descriptor) {}
    // A copy would close the same number twice, and by the second time it could belong to another
    // file.
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (m_descriptor >= 0)
            ::close(m_descriptor);
    }

    int get() const { return m_descriptor; }
    bool isOpen() const { return m_descriptor >= 0; }
    /// Hands it on to an owner that closes it.
    int release() { return std::exchange(m_descriptor, -1); }
    /// Closes it now, for the error that a close can bring; empty when there is none.
    std::string close() { return ::close(std::exchange(m_descriptor, -1)) == 0 ? std::string() : systemReason(); }

private:
    int m_descriptor;
};

/// Writes at the end, or at `offset` when one is given.
std::string writeAll(int descriptor, std::string_view text, std::optional<std::size_t> offset = std::nullopt) {
    while (!text.empty()) {
        // A write may take only part of the text, so the rest is tried again from where it
        // stopped: of 10 bytes with 4 written, the next call gets 6, at an offset 4 higher when
        // one is given.
        const ssize_t written = offset ? ::pwrite(descriptor, text.data(), text.size(), static_cast<off_t>(*offset))
                                       : ::write(descriptor, text.data(), text.size());
        if (written >= 0) {
            text.remove_prefix(static_cast<std::size_t>(written));
            if (offset)
                *offset += static_cast<std::size_t>(written);
        } else if (errno != EINTR) {
            return systemReason();
        }
    }
    return {};
}

/// Makes a rename in the folder last through a power cut.
std::string syncFolder(const fs::path& file) {
    // A bare name such as a.json has no parent path, and opening an empty path fails, so the
    // current folder is named instead.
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
    /// Whether a failure has been said since the last save that succeeded.
    bool told = false;
};

/// What is known of the files of this run: a test's new run, as the program's, starts knowing none.
struct FileStates {
    std::map<std::string, FileState, std::less<>> files;
};

// Guards every FileState. It is not recursive and settle takes it, so it must be let go before
// settle is called.
std::mutex statesLock;

/// Called with `statesLock` held.
FileState& stateOf(const fs::path& file) {
    // The first mention of a file makes its entry: unused, without a failure, nothing told.
    return instanceOf<FileStates>().files[file.string()];
}

FileText refused(Found found, std::string reason) {
    return {found, {}, std::move(reason)};
}

/// Why `path` could not be opened: what stands there, when that is no regular file.
FileText openFailure(const fs::path& path, const struct stat& link, int error) {
    // The lstat before the open found a link, so ENOENT here means that its target is missing, not
    // the name itself.
    if (error == ENOENT && S_ISLNK(link.st_mode))
        return refused(Found::Damaged, "it is a link to nothing");
    struct stat target {};
    // Some things, such as a socket, fail to open at all; their kind tells more than the error.
    // The caller's errno came in as an argument, so this stat cannot spoil it.
    if (::stat(path.c_str(), &target) == 0 && !S_ISREG(target.st_mode))
        return refused(Found::NotRegular, notRegular(target.st_mode));
    return refused(Found::Unreadable, systemReason(error));
}

/// A regular file open to read, or why it is not.
struct Opening {
    // Either a descriptor that the receiver must close, with the refusal marked Text, or -1 with
    // the reason in the refusal.
    int descriptor = -1;
    FileText refusal;
    std::size_t size = 0;
};

Opening openToRead(const fs::path& file, std::size_t bound) {
    struct stat link {};
    // lstat does not follow links, so only a name that is really missing gives Absent; a link to
    // nothing goes on to the open and becomes Damaged.
    if (::lstat(file.c_str(), &link) != 0)
        return {-1, errno == ENOENT ? FileText{} : refused(Found::Unreadable, systemReason())};

    // Without O_NONBLOCK, opening a FIFO waits for a writer that may never come.
    Descriptor descriptor(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (!descriptor.isOpen())
        return {-1, openFailure(file, link, errno)};
    struct stat status {};
    // Asks the open descriptor rather than the path, so the kind and size are those of the very
    // file that will be read, even if the name is replaced meanwhile.
    if (::fstat(descriptor.get(), &status) != 0)
        return {-1, refused(Found::Unreadable, systemReason())};
    if (!S_ISREG(status.st_mode))
        return {-1, refused(Found::NotRegular, notRegular(status.st_mode))};
    const auto size = static_cast<std::size_t>(status.st_size);
    // Checked before any memory is set aside, so readFile never allocates for a file past the
    // bound.
    if (status.st_size < 0 || size > bound)
        return {-1, refused(Found::TooLarge, fmt::format("it is larger than {}", sizeText(bound)))};
    // Without the release, the destructor would close the file on return and hand out a dead
    // number.
    return {descriptor.release(), {Found::Text, {}, {}}, size};
}

} // namespace

FileText readFile(const fs::path& file, std::size_t bound) {
    Opening opening = openToRead(file, bound);
    if (opening.descriptor < 0)
        return std::move(opening.refusal);
    const Descriptor descriptor(opening.descriptor);
    const std::size_t size = opening.size;

    FileText read{Found::Text, std::string(size, '\0'), {}};
    std::size_t filled = 0;
    // One byte more than the size said, to see whether it grew.
    char probe = 0;
    for (;;) {
        // With a size of 5, reads go on until 5 bytes are filled, then one more byte is asked for.
        // An empty file goes straight to that probe.
        const bool probing = filled == size;
        const ssize_t count = probing ? ::read(descriptor.get(), &probe, 1)
                                      : ::read(descriptor.get(), read.text.data() + filled, size - filled);
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            return refused(Found::Unreadable, systemReason());
        // The end came exactly where the size said, so the text is whole.
        if (count == 0 && probing)
            return read;
        // Either the end came early and the file shrank, or the probe found a byte and it grew; a
        // partial text is not handed out.
        if (count == 0 || probing)
            return refused(Found::Unreadable, "it changed while it was read");
        filled += static_cast<std::size_t>(count);
    }
}

FileReader FileReader::open(const fs::path& file, std::size_t bound) {
    Opening opening = openToRead(file, bound);
    // The members are filled from left to right, and a refused file passes on -1 with a size of 0.
    return {opening.descriptor, opening.refusal.found, std::move(opening.refusal.reason), opening.size, bound};
}

FileReader::FileReader(int descriptor, Found found, std::string reason, std::size_t size, std::size_t bound)
    : m_descriptor(descriptor), m_found(found), m_reason(std::move(reason)), m_size(size), m_bound(bound) {}

// The source is left with -1, so that only one of the two closes the file.
FileReader::FileReader(FileReader&& other) noexcept
    : m_descriptor(std::exchange(other.m_descriptor, -1)),
      m_found(other.m_found),
      m_reason(std::move(other.m_reason)),
      m_size(other.m_size),
      m_bound(other.m_bound) {}

FileReader& FileReader::operator=(FileReader&& other) noexcept {
    if (this != &other) {
        // Takes over the other's file and puts the old one into a local owner, which closes it at
        // the end of the block.
        const Descriptor closed(std::exchange(m_descriptor, std::exchange(other.m_descriptor, -1)));
        m_found = other.m_found;
        m_reason = std::move(other.m_reason);
        m_size = other.m_size;
        m_bound = other.m_bound;
    }
    return *this;
}

FileReader::~FileReader() {
    const Descriptor closed(m_descriptor);
}

std::size_t FileReader::readAt(std::size_t offset, std::span<char> bytes) const {
    // An offset at or past the bound must stop here, else the subtraction below would wrap round.
    // With a bound of 100, offset 90 and room for 20 bytes, at most 10 are read.
    if (!isOpen() || offset >= m_bound)
        return 0;
    // A file that grew after it was opened is still read no further than the bound.
    bytes = bytes.first(std::min(bytes.size(), m_bound - offset));
    std::size_t filled = 0;
    while (filled < bytes.size()) {
        // pread leaves the file position alone, so each call depends on its own offset and not on
        // the calls before it.
        const ssize_t count =
            ::pread(m_descriptor, bytes.data() + filled, bytes.size() - filled, static_cast<off_t>(offset + filled));
        if (count < 0 && errno == EINTR)
            continue;
        // The end of the file and an error both stop the loop; the caller sees only a smaller
        // count.
        if (count <= 0)
            break;
        filled += static_cast<std::size_t>(count);
    }
    return filled;
}

std::string irregularity(const fs::path& path) {
    struct stat status {};
    // Follows links, so a link to a regular file counts as one.
    if (::stat(path.c_str(), &status) != 0)
        return errno == ENOENT ? std::string() : systemReason();
    return S_ISREG(status.st_mode) ? std::string() : notRegular(status.st_mode);
}

std::string unwritable(const fs::path& folder) {
    const fs::path probe = folder / ".probe.new";
    ::unlink(probe.c_str());
    // O_EXCL makes the open fail if anything still stands at that name, so the probe never writes
    // into something that was there.
    Descriptor descriptor(::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (!descriptor.isOpen())
        return systemReason();
    descriptor.close();
    return ::unlink(probe.c_str()) == 0 ? std::string() : systemReason();
}

std::string cannotRead(const fs::path& file, std::string_view reason) {
    return fmt::format("Cannot read {}: {}", file.string(), reason);
}

KeptFile::KeptFile(fs::path file, Keeping keeping) : m_file(std::move(file)), m_keeping(keeping) {}

fs::path KeptFile::draft() const {
    // Beside the file and not in a temporary folder, since a rename cannot cross file systems.
    return m_file.string() + ".new";
}

void KeptFile::firstUse() const {
    {
        const std::lock_guard lock(statesLock);
        // Sets the mark and reads the old one in one step under the lock, so only one caller goes
        // on to look for a leftover draft.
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
    // A regular file gets here only when its unlink has just failed, so errno still holds that
    // reason.
    const std::string reason =
        S_ISREG(status.st_mode)
            ? fmt::format("its draft {} cannot be removed: {}", draft.string(), systemReason())
            : fmt::format("{} stands at the name of its draft, {}", kindOf(status.st_mode), draft.string());
    // Settled even when the first use is a read, so the blocked name is logged before a save runs
    // into it.
    settle(reason);
}

FileText KeptFile::read() const {
    firstUse();
    return readFile(m_file, m_keeping.bound);
}

bool KeptFile::replace(std::string_view text) const {
    // Must come before the exclusive open below, which a draft left by a killed save would make
    // fail.
    firstUse();
    if (text.size() > m_keeping.bound)
        return settle(fmt::format("it would be larger than {}", sizeText(m_keeping.bound)));

    const fs::path draft = this->draft();
    // The mode is given at creation, so an owner-only text is never readable by others, not even
    // as a draft. The umask still takes bits away from 0666.
    const mode_t mode = m_keeping.ownerOnly ? 0600 : 0666;
    // With O_EXCL, two savers cannot write into one draft: the second gets EEXIST. O_NOFOLLOW
    // refuses a link at that name.
    Descriptor descriptor(::open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode));
    if (!descriptor.isOpen())
        return settle(errno == EEXIST ? fmt::format("something stands at the name of its draft, {}", draft.string())
                                      : systemReason());
    std::string failure = writeAll(descriptor.get(), text);
    // Else a power cut soon after the rename can leave the new name on an empty file.
    if (failure.empty() && m_keeping.synced && ::fsync(descriptor.get()) != 0)
        failure = systemReason();
    // The close runs whatever happened before, but its error counts only when there is no earlier
    // one to report.
    if (std::string closing = descriptor.close(); failure.empty())
        failure = std::move(closing);
    // The rename swaps the name in one step, so a reader finds the old file or the new one, never
    // half of either.
    if (failure.empty() && ::rename(draft.c_str(), m_file.c_str()) != 0)
        failure = systemReason();
    if (!failure.empty()) {
        ::unlink(draft.c_str());
        return settle(failure);
    }
    return settle(m_keeping.synced ? syncFolder(m_file) : std::string());
}

// Each return of -1 has already settled its failure, so callers only return false; size is set
// only on success.
int KeptFile::openToWrite(int flags, std::size_t& size) const {
    {
        const std::lock_guard lock(statesLock);
        stateOf(m_file).used = true;
    }
    const mode_t mode = m_keeping.ownerOnly ? 0600 : 0666;
    // There is no O_TRUNC, so opening leaves the content as it is until the checks are done.
    Descriptor descriptor(::open(m_file.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | flags, mode));
    if (!descriptor.isOpen()) {
        // A FIFO that no one reads cannot be opened without blocking.
        const int error = errno;
        struct stat status {};
        if (::stat(m_file.c_str(), &status) == 0 && !S_ISREG(status.st_mode))
            settle(notRegular(status.st_mode));
        else
            settle(systemReason(error));
        return -1;
    }
    struct stat status {};
    if (::fstat(descriptor.get(), &status) != 0) {
        settle(systemReason());
        return -1;
    }
    // A FIFO with a reader, or a device, does open, and is turned away here before anything is
    // written.
    if (!S_ISREG(status.st_mode)) {
        settle(notRegular(status.st_mode));
        return -1;
    }
    size = static_cast<std::size_t>(status.st_size);
    return descriptor.release();
}

bool KeptFile::append(std::string_view text) const {
    std::size_t size = 0;
    // O_APPEND sends each write to the end of the file as it then is; size keeps the old end for
    // the undo below.
    Descriptor descriptor(openToWrite(O_APPEND | O_CREAT, size));
    if (!descriptor.isOpen())
        return false;
    if (size + text.size() > m_keeping.bound)
        return settle(fmt::format("it would be larger than {}", sizeText(m_keeping.bound)));
    if (std::string failure = writeAll(descriptor.get(), text); !failure.empty()) {
        // No half line is left for the next reader to stumble on.
        const bool restored = ::ftruncate(descriptor.get(), static_cast<off_t>(size)) == 0;
        return settle(restored ? failure : failure + ", and what was written of it stays");
    }
    return settle(descriptor.close());
}

bool KeptFile::writeAt(std::size_t offset, std::string_view text) const {
    std::size_t size = 0;
    // Without O_CREAT a missing file is an error. Without O_APPEND the offset is obeyed; on Linux,
    // pwrite would otherwise add to the end.
    Descriptor descriptor(openToWrite(0, size));
    if (!descriptor.isOpen())
        return false;
    // Testing the offset first keeps the subtraction from wrapping. With a bound of 100 and offset
    // 90, 10 bytes pass and 11 are refused.
    if (offset > m_keeping.bound || text.size() > m_keeping.bound - offset)
        return settle(fmt::format("it would be larger than {}", sizeText(m_keeping.bound)));
    if (std::string failure = writeAll(descriptor.get(), text, offset); !failure.empty())
        return settle(failure);
    return settle(descriptor.close());
}

std::string KeptFile::failure() const {
    const std::lock_guard lock(statesLock);
    return stateOf(m_file).failure;
}

void KeptFile::refuseSave(std::string_view reason, Said said) const {
    // An empty reason would mean success to settle, so words are put in its place.
    settle(reason.empty() ? "it cannot be saved" : reason, said);
}

bool KeptFile::settle(std::string_view failure, Said said) const {
    bool told = false;
    {
        const std::lock_guard lock(statesLock);
        FileState& state = stateOf(m_file);
        told = state.told;
        state.failure = failure;
        // Two failures and a success run so: the first is logged and sets told, the second is only
        // recorded, and the success clears told and logs the recovery. A failure marked Already
        // leaves told as it was, so a later ordinary one can still be logged.
        state.told = !failure.empty() && (told || said == Said::No);
    }
    // From here on only the local copy of told is used, so logging happens with the lock released.
    if (failure.empty()) {
        if (told)
            Log::info(fmt::format("{} is saved again", m_file.string()));
        return true;
    }
    // A full disk fails every save, and a slider saves many times a second.
    if (!told && said == Said::No)
        Log::error(fmt::format("Cannot save {}: {}", m_file.string(), failure));
    return false;
}

} // namespace tindral::files
