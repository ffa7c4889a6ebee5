#include "standin/model/SavedFile.h"

#include "base/Log.h"
#include "standin/model/JsonFile.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cerrno>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace standin {

namespace {

std::error_code lastError() {
    return {errno, std::generic_category()};
}

/// Closes the file when it goes.
class Descriptor {
public:
    explicit Descriptor(int descriptor) : m_descriptor(descriptor) {}
    Descriptor(const Descriptor&) = delete;
    ~Descriptor() {
        if (m_descriptor >= 0)
            ::close(m_descriptor);
    }

    int get() const { return m_descriptor; }
    bool isOpen() const { return m_descriptor >= 0; }
    /// Closes it now, for the error that a close can bring.
    std::error_code close() {
        const int descriptor = std::exchange(m_descriptor, -1);
        return ::close(descriptor) == 0 ? std::error_code() : lastError();
    }

private:
    int m_descriptor;
};

std::filesystem::path draftOf(const std::filesystem::path& file) {
    return file.string() + ".new";
}

/// On the disk when it returns no error, so that the rename after it cannot leave an empty file after a power cut.
std::error_code writeDraft(const std::filesystem::path& draft, std::string_view text) {
    // Whatever a kill left there, or was put there in its place, goes: the draft is always a new regular file.
    if (::unlink(draft.c_str()) != 0 && errno != ENOENT)
        return lastError();
    Descriptor descriptor(::open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    if (!descriptor.isOpen())
        return lastError();
    for (std::string_view rest = text; !rest.empty();) {
        const ssize_t written = ::write(descriptor.get(), rest.data(), rest.size());
        if (written >= 0)
            rest.remove_prefix(static_cast<std::size_t>(written));
        else if (errno != EINTR)
            return lastError();
    }
    if (::fsync(descriptor.get()) != 0)
        return lastError();
    return descriptor.close();
}

/// What a kill during a save left goes once the file is read, rather than lie there until the file is saved again,
/// which for some files is seldom.
void removeDraft(const std::filesystem::path& file) {
    ::unlink(draftOf(file).c_str());
}

} // namespace

void prepareDataFolder(const std::filesystem::path& folder) {
    const auto refuse = [&](const std::error_code& error) {
        return std::runtime_error(fmt::format("Cannot keep files in {}: {}", folder.string(), error.message()));
    };
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error)
        throw refuse(error);
    // An empty draft: a folder where no file can be made is refused now, while a full disk still starts, keeps what
    // it holds and says why at the first save that fails.
    const std::filesystem::path probe = draftOf(folder / "probe");
    error = writeDraft(probe, "");
    if (::unlink(probe.c_str()) != 0 && !error)
        error = lastError();
    if (error)
        throw refuse(error);
}

std::optional<nlohmann::json> readSavedFile(const std::filesystem::path& file) {
    struct stat link {};
    if (::lstat(file.c_str(), &link) != 0 && errno == ENOENT) {
        removeDraft(file);
        return std::nullopt;
    }
    struct stat target {};
    if (S_ISLNK(link.st_mode) && ::stat(file.c_str(), &target) != 0 && errno == ENOENT)
        throw std::runtime_error(fmt::format("Cannot read {}: it is a link to nothing", file.string()));
    nlohmann::json read = readJsonFile(file);
    removeDraft(file);
    return read;
}

std::error_code replaceFile(const std::filesystem::path& file, std::string_view text) {
    const std::filesystem::path draft = draftOf(file);
    std::error_code error = writeDraft(draft, text);
    if (!error && ::rename(draft.c_str(), file.c_str()) != 0)
        error = lastError();
    if (error) {
        ::unlink(draft.c_str());
        return error;
    }
    // And the rename itself on the disk.
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    const Descriptor directory(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!directory.isOpen() || ::fsync(directory.get()) != 0)
        return lastError();
    return {};
}

std::optional<SavedFile::Mark> SavedFile::markOf(const std::filesystem::path& file) {
    struct stat status {};
    if (::lstat(file.c_str(), &status) != 0)
        return std::nullopt;
    return Mark{status.st_dev, status.st_ino, status.st_size, status.st_mtim};
}

std::optional<nlohmann::json> SavedFile::read() {
    std::optional<nlohmann::json> read = readSavedFile(m_file);
    m_known = markOf(m_file);
    return read;
}

bool SavedFile::changedBehind() const {
    const std::optional<Mark> now = markOf(m_file);
    if (!now || !m_known)
        return now.has_value() != m_known.has_value();
    return now->device != m_known->device || now->inode != m_known->inode || now->size != m_known->size ||
           now->modified.tv_sec != m_known->modified.tv_sec || now->modified.tv_nsec != m_known->modified.tv_nsec;
}

bool SavedFile::replace(std::string_view text) {
    const std::error_code error = replaceFile(m_file, text);
    if (!error) {
        m_known = markOf(m_file);
        if (std::exchange(m_failing, false))
            tindral::Log::info(fmt::format("{} is saved again", m_file.string()));
        return true;
    }
    if (!std::exchange(m_failing, true))
        tindral::Log::error(fmt::format("Cannot write {}: {}", m_file.string(), error.message()));
    return false;
}

} // namespace standin
