#include "platform/KeyValueFile.h"

#include "base/Log.h"
#include "platform/AppPaths.h"

#include <fmt/format.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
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

// QSaveFile would wait for the disk on every write, which a volume slider cannot afford.
std::error_code replaceFile(const fs::path& path, std::string_view text) {
    std::string temporary = path.string() + ".XXXXXX";
    const int descriptor = mkstemp(temporary.data()); // Readable by its owner alone from the start.
    if (descriptor < 0)
        return lastError();

    std::error_code error = writeAll(descriptor, text);
    if (close(descriptor) != 0 && !error)
        error = lastError();
    if (!error)
        fs::rename(temporary, path, error);
    if (error)
        unlink(temporary.c_str());
    return error;
}

} // namespace

KeyValueFile::KeyValueFile(std::string_view name) {
    if (const auto& folder = AppPaths::dataFolder())
        m_path = *folder / name;
    if (!exists())
        return;

    std::ostringstream text;
    text << std::ifstream(*m_path).rdbuf();
    if (auto stored = nlohmann::json::parse(text.str(), nullptr, false); stored.is_object())
        values = std::move(stored);
    else
        setAside();
}

bool KeyValueFile::exists() const {
    std::error_code ignored;
    return m_path && fs::exists(*m_path, ignored);
}

std::string KeyValueFile::serialized() const {
    return values.dump(1, ' ', false, nlohmann::json::error_handler_t::replace);
}

bool KeyValueFile::save() const {
    if (!m_path)
        return true;
    const std::error_code error = replaceFile(*m_path, serialized());
    if (error)
        Log::error(fmt::format("Cannot save {}: {}", m_path->string(), error.message()));
    return !error;
}

void KeyValueFile::setAside() const {
    std::error_code error;
    std::string aside = m_path->string() + ".damaged";
    for (int copy = 2; fs::exists(aside, error); ++copy)
        aside = fmt::format("{}.damaged-{}", m_path->string(), copy);

    fs::rename(*m_path, aside, error);
    Log::error(error ? fmt::format("{} is damaged and cannot be set aside: {}", m_path->string(), error.message())
                     : fmt::format("{} is damaged; it was set aside as {}", m_path->string(), aside));
}

} // namespace tindral
