#include "platform/KeyValueFile.h"

#include "base/Log.h"
#include "platform/AppPaths.h"
#include "platform/StoredFile.h"

#include <fmt/format.h>

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

namespace tindral {
namespace {

namespace fs = std::filesystem;

std::error_code lastError() {
    return {errno, std::generic_category()};
}

std::error_code writeAll(int descriptor, std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = write(descriptor, text.data(), text.size());
        if (written >= 0)
            text.remove_prefix(static_cast<std::size_t>(written));
        else if (errno != EINTR)
            return lastError();
    }
    return {};
}

/// Makes a rename in the folder last through a power cut.
std::error_code syncFolder(const fs::path& folder) {
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return lastError();
    std::error_code error;
    if (fsync(descriptor) != 0)
        error = lastError();
    close(descriptor);
    return error;
}

// QSaveFile would wait for the disk on every write, which a volume slider cannot afford; a synced file waits.
std::error_code replaceFile(const fs::path& path, std::string_view text, KeyValueFile::Durability durability) {
    const bool synced = durability == KeyValueFile::Durability::Synced;
    std::string temporary = path.string() + ".XXXXXX";
    const int descriptor = mkstemp(temporary.data()); // Readable by its owner alone from the start.
    if (descriptor < 0)
        return lastError();

    std::error_code error = writeAll(descriptor, text);
    // Else a power cut soon after the rename can leave the new name on an empty file.
    if (!error && synced && fsync(descriptor) != 0)
        error = lastError();
    if (close(descriptor) != 0 && !error)
        error = lastError();
    if (!error)
        fs::rename(temporary, path, error);
    if (error)
        unlink(temporary.c_str());
    else if (synced)
        error = syncFolder(path.parent_path());
    return error;
}

} // namespace

KeyValueFile::KeyValueFile(std::string_view name, Durability durability) : m_durability(durability) {
    if (const auto& folder = AppPaths::dataFolder())
        m_path = *folder / name;
    if (!m_path)
        return;

    StoredFile file = StoredFile::read(*m_path);
    switch (file.kind) {
    case StoredFile::Kind::Absent:
        break;
    case StoredFile::Kind::DanglingLink: {
        std::error_code ignored;
        setAside(fmt::format(" (a link to {}, which is not there)", fs::read_symlink(*m_path, ignored).string()));
        break;
    }
    case StoredFile::Kind::Oversized:
        setAside(fmt::format(" (larger than {} MiB)", MaxStoredFileBytes >> 20));
        break;
    case StoredFile::Kind::Refused:
        m_refusal = file.problem;
        Log::error(fmt::format("{} cannot be read: {}; it is left as it is", m_path->string(), m_refusal));
        break;
    case StoredFile::Kind::Read:
        if (auto stored = parseStoredJson(file.text); stored.is_object())
            values = std::move(stored);
        else
            setAside("");
        break;
    }
}

bool KeyValueFile::exists() const {
    std::error_code ignored;
    return m_path && (!m_refusal.empty() || fs::exists(fs::symlink_status(*m_path, ignored)));
}

std::string KeyValueFile::serialized() const {
    return values.dump(1, ' ', false, nlohmann::json::error_handler_t::replace);
}

bool KeyValueFile::save() const {
    if (!m_path)
        return true;
    std::string failure = m_refusal.empty() ? "" : "it could not be read, so it is left as it is";
    if (failure.empty())
        if (const std::error_code error = replaceFile(*m_path, serialized(), m_durability))
            failure = error.message();
    if (failure.empty()) {
        m_saveFailure.clear();
        return true;
    }
    // A full disk fails every save, and a slider saves many times a second.
    if (std::exchange(m_saveFailure, failure).empty())
        Log::error(fmt::format("Cannot save {}: {}", m_path->string(), failure));
    return false;
}

std::string KeyValueFile::asideName() const {
    std::error_code error;
    std::string aside = m_path->string() + ".damaged";
    for (int copy = 2; fs::exists(fs::symlink_status(aside, error)); ++copy)
        aside = fmt::format("{}.damaged-{}", m_path->string(), copy);
    return aside;
}

void KeyValueFile::setAside(std::string_view why) const {
    const std::string aside = asideName();
    std::error_code error;
    fs::rename(*m_path, aside, error);
    Log::error(error
                   ? fmt::format("{} is damaged{} and cannot be set aside: {}", m_path->string(), why, error.message())
                   : fmt::format("{} is damaged{}; it was set aside as {}", m_path->string(), why, aside));
}

void KeyValueFile::keepCopyAsDamaged(std::string_view why) const {
    const std::string aside = asideName();
    std::error_code error;
    fs::copy_file(*m_path, aside, error);
    Log::error(error ? fmt::format("{} is damaged ({}) and no copy can be set aside: {}", m_path->string(), why,
                                   error.message())
                     : fmt::format("{} is damaged ({}); a copy was set aside as {}", m_path->string(), why, aside));
}

} // namespace tindral
