/*
 * Loads a JSON object from the data folder on construction and writes it back on save. What the
 * read finds decides the rest: damaged content is renamed out of the way, while an unreadable file
 * leaves a refusal that blocks later saves. The folder must be chosen before construction, since
 * an object made without one stays without a file. Refusals already logged and paths already
 * tidied are remembered for the whole process, behind mutexes.
 */
#include "platform/KeyValueFile.h"

#include "base/Log.h"
#include "files/JsonText.h"
#include "platform/AppPaths.h"

#include <fmt/format.h>

#include <map>
#include <mutex>
#include <set>

namespace tindral {
namespace {

namespace fs = std::filesystem;

/// Earlier versions saved through drafts of random names, FILE.XXXXXX; one that a kill left would stay for good.
void removeRandomDrafts(const fs::path& file) {
    static std::mutex lock;
    static std::set<std::string> tidied;
    {
        const std::lock_guard guard(lock);
        // The folder is scanned once per path in a process; later calls return here.
        if (!tidied.insert(file.string()).second)
            return;
    }
    const std::string prefix = file.filename().string() + ".";
    constexpr std::string_view letters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::error_code error;
    for (fs::directory_iterator entry(file.parent_path(), error), end; !error && entry != end; entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        // Exactly six letters or digits must follow the dot: "a.json.x7Kp2Q" matches, but
        // "a.json.damaged" has seven and is kept. The status is that of the entry itself, so a
        // symbolic link is left alone.
        if (name.size() == prefix.size() + 6 && name.starts_with(prefix) &&
            name.find_first_not_of(letters, prefix.size()) == std::string::npos &&
            entry->symlink_status(error).type() == fs::file_type::regular) {
            // A separate error code, so that one draft that cannot be removed does not end the
            // scan.
            std::error_code ignored;
            fs::remove(entry->path(), ignored);
        }
    }
}

/// The refusals said of files that are read afresh at each use, by path, until each is read again.
class SaidRefusals {
public:
    /// Whether this refusal of the file is news: the first since the file was last read, or for another reason.
    bool isNew(const fs::path& file, const std::string& reason) {
        const std::lock_guard guard(m_lock);
        auto [entry, added] = m_said.try_emplace(file.string(), reason);
        // try_emplace leaves an existing entry untouched; the exchange then stores the new reason
        // and compares the old one with it.
        return added || std::exchange(entry->second, reason) != reason;
    }

    void forget(const fs::path& file) {
        const std::lock_guard guard(m_lock);
        m_said.erase(file.string());
    }

private:
    std::mutex m_lock;
    std::map<std::string, std::string> m_said;
};

SaidRefusals& saidRefusals() {
    static SaidRefusals said;
    return said;
}

} // namespace

KeyValueFile::KeyValueFile(std::string_view name, Durability durability, Refusal refusal) {
    if (const auto& folder = AppPaths::dataFolder())
        m_file.emplace(
            *folder / name,
            files::Keeping{.bound = MaxBytes, .synced = durability == Durability::Synced, .ownerOnly = true});
    if (!m_file)
        return;
    removeRandomDrafts(m_file->path());

    files::FileText file = m_file->read();
    // Any other result, even an absent file, ends the refusal, so the same reason is news if it
    // comes back.
    if (file.found != files::Found::Unreadable && file.found != files::Found::NotRegular)
        saidRefusals().forget(m_file->path());
    switch (file.found) {
    case files::Found::Absent:
        break;
    case files::Found::Damaged:
    case files::Found::TooLarge:
        setAside(file.reason);
        break;
    case files::Found::Unreadable:
    case files::Found::NotRegular:
        // The kept reason makes save refuse and exists answer true.
        m_refusal = file.reason;
        // With SaidEachRead the test stops at the first half, and the refusal is not recorded as
        // said.
        if (refusal == Refusal::SaidEachRead || saidRefusals().isNew(m_file->path(), m_refusal))
            Log::error(fmt::format("{} cannot be read: {}; it is left as it is", m_file->path().string(), m_refusal));
        break;
    case files::Found::Text:
        try {
            if (auto stored = files::parseJson<nlohmann::json>(file.text); stored.is_object())
                values = std::move(stored);
            else
                setAside("it holds no object");
        } catch (const files::JsonRefused& refused) {
            // Text that does not parse is treated like valid JSON that is no object: the file is
            // moved aside and values stays empty.
            setAside(refused.what());
        }
        break;
    }
}

const std::filesystem::path* KeyValueFile::path() const {
    return m_file ? &m_file->path() : nullptr;
}

bool KeyValueFile::exists() const {
    std::error_code ignored;
    // The status is not followed through links, so a link whose target is gone still counts as
    // existing.
    return m_file && (!m_refusal.empty() || fs::exists(fs::symlink_status(m_file->path(), ignored)));
}

std::string KeyValueFile::serialized() const {
    // Indents by one space and keeps non-ASCII text as it is. Invalid UTF-8 is replaced, where the
    // default handler would throw.
    return values.dump(1, ' ', false, nlohmann::json::error_handler_t::replace);
}

bool KeyValueFile::save() const {
    if (!m_file)
        return true;
    if (!m_refusal.empty()) {
        // Why was said when it was read.
        m_file->refuseSave("it could not be read, so it is left as it is", files::KeptFile::Said::Already);
        return false;
    }
    return m_file->replace(serialized());
}

std::string KeyValueFile::saveFailure() const {
    return m_file ? m_file->failure() : std::string();
}

std::string KeyValueFile::asideName() const {
    std::error_code error;
    const std::string path = m_file->path().string();
    std::string aside = path + ".damaged";
    // Finds the first free name, so earlier damaged files are kept: ".damaged", then ".damaged-2",
    // then ".damaged-3".
    for (int copy = 2; fs::exists(fs::symlink_status(aside, error)); ++copy)
        aside = fmt::format("{}.damaged-{}", path, copy);
    return aside;
}

void KeyValueFile::setAside(std::string_view why) const {
    const std::string aside = asideName();
    const std::string path = m_file->path().string();
    std::error_code error;
    // A rename leaves the original name free for the next save.
    fs::rename(path, aside, error);
    Log::error(error ? fmt::format("{} is damaged ({}) and cannot be set aside: {}", path, why, error.message())
                     : fmt::format("{} is damaged ({}); it was set aside as {}", path, why, aside));
}

void KeyValueFile::keepCopyAsDamaged(std::string_view why) const {
    const std::string aside = asideName();
    const std::string path = m_file->path().string();
    std::error_code error;
    // Unlike setAside this leaves the original in place. Without options copy_file fails on an
    // existing target instead of overwriting it.
    fs::copy_file(path, aside, error);
    Log::error(error ? fmt::format("{} is damaged ({}) and no copy can be set aside: {}", path, why, error.message())
                     : fmt::format("{} is damaged ({}); a copy was set aside as {}", path, why, aside));
}

} // namespace tindral
