#include "standin/model/SavedFile.h"

#include "standin/model/JsonFile.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <stdexcept>
#include <system_error>

namespace standin {

void prepareDataFolder(const std::filesystem::path& folder) {
    const auto refuse = [&](const std::string& why) {
        return std::runtime_error(fmt::format("Cannot keep files in {}: {}", folder.string(), why));
    };
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error)
        throw refuse(error.message());
    // A folder where no file can be made is refused now, while a full disk still starts, keeps what it holds and says
    // why at the first save that fails.
    if (const std::string why = tindral::files::unwritable(folder); !why.empty())
        throw refuse(why);
}

SavedFile::SavedFile(const std::filesystem::path& file, std::size_t bound)
    : m_file(tindral::files::KeptFile(file, {.bound = bound, .synced = true})) {}

const std::filesystem::path& SavedFile::path() const {
    static const std::filesystem::path none;
    return m_file ? m_file->path() : none;
}

std::optional<nlohmann::json> SavedFile::read() {
    using tindral::files::Found;
    tindral::files::FileText read = m_file->read();
    m_known = markOf(path());
    if (read.found == Found::Absent)
        return std::nullopt;
    if (read.found != Found::Text)
        throw std::runtime_error(tindral::files::cannotRead(path(), read.reason));
    return parseJsonText(read.text, path());
}

bool SavedFile::replace(std::string_view text) {
    const bool saved = m_file->replace(text);
    if (saved)
        m_known = markOf(path());
    return saved;
}

std::optional<SavedFile::Mark> SavedFile::markOf(const std::filesystem::path& file) {
    struct stat status {};
    if (::lstat(file.c_str(), &status) != 0)
        return std::nullopt;
    return Mark{status.st_dev, status.st_ino, status.st_size, status.st_mtim};
}

bool SavedFile::changedBehind() const {
    const std::optional<Mark> now = markOf(path());
    if (!now || !m_known)
        return now.has_value() != m_known.has_value();
    return now->device != m_known->device || now->inode != m_known->inode || now->size != m_known->size ||
           now->modified.tv_sec != m_known->modified.tv_sec || now->modified.tv_nsec != m_known->modified.tv_nsec;
}

} // namespace standin
