#include "standin/model/JsonFile.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cerrno>
#include <cstring>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace standin {

namespace {

/// Where the parser is: the open objects and arrays, each with the key or the index of the member being read.
class Position {
public:
    std::string pointer() const {
        std::string pointer;
        for (const Level& level : m_levels)
            pointer += "/" + (level.isObject ? escaped(level.key) : std::to_string(level.index));
        return pointer;
    }

    /// True to keep going: throws for a key given twice, or a value past the depth limit.
    bool see(int depth, nlohmann::json::parse_event_t event, const nlohmann::json& parsed, std::string_view name) {
        using Event = nlohmann::json::parse_event_t;
        switch (event) {
        case Event::object_start:
        case Event::array_start:
            if (depth >= jsonDepthLimit)
                throw std::runtime_error(fmt::format("Cannot read {}: {} nests deeper than {} levels", name,
                                                     describePointer(pointer()), jsonDepthLimit));
            m_levels.push_back({event == Event::object_start, {}, {}, 0});
            return true;
        case Event::key: {
            Level& level = m_levels.back();
            level.key = parsed.get<std::string>();
            if (!level.keys.insert(level.key).second)
                throw std::runtime_error(fmt::format("Cannot read {}: {} is given twice, and only one can be read",
                                                     name, describePointer(pointer())));
            return true;
        }
        case Event::object_end:
        case Event::array_end:
            m_levels.pop_back();
            next();
            return true;
        case Event::value:
            next();
            return true;
        }
        return true;
    }

private:
    struct Level {
        bool isObject = false;
        std::set<std::string, std::less<>> keys;
        std::string key;
        std::size_t index = 0;
    };

    static std::string escaped(const std::string& key) {
        std::string out;
        for (const char c : key)
            out += c == '~' ? "~0" : c == '/' ? "~1" : std::string(1, c);
        return out;
    }

    /// After a member of an array, the next one has the next index.
    void next() {
        if (!m_levels.empty() && !m_levels.back().isObject)
            ++m_levels.back().index;
    }

    std::vector<Level> m_levels;
};

std::string systemReason(int error) {
    return std::strerror(error);
}

} // namespace

std::string_view jsonReason(const std::exception& error) {
    std::string_view what = error.what();
    if (const auto end = what.find("] "); what.starts_with("[json.exception") && end != std::string_view::npos)
        what.remove_prefix(end + 2);
    return what;
}

std::string describePointer(const std::string& pointer) {
    constexpr std::size_t longest = 160;
    if (pointer.empty())
        return "the top";
    // On one line whatever the keys hold.
    std::string shown;
    for (const char c : pointer.substr(0, longest)) {
        const auto byte = static_cast<unsigned char>(c);
        shown += byte < 0x20 || byte == 0x7f ? fmt::format("\\x{:02x}", byte) : std::string(1, c);
    }
    return pointer.size() <= longest ? shown : shown + "...";
}

nlohmann::json parseJsonText(std::string_view text, std::string_view name) {
    Position position;
    try {
        return nlohmann::json::parse(text, [&](int depth, nlohmann::json::parse_event_t event, nlohmann::json& parsed) {
            return position.see(depth, event, parsed, name);
        });
    } catch (const nlohmann::json::exception& error) {
        throw std::runtime_error(fmt::format("Cannot read {}: {}", name, jsonReason(error)));
    }
}

nlohmann::json readJsonFile(const std::filesystem::path& file) {
    const std::string name = file.string();
    // Without blocking, so that a pipe in its place cannot hold the start; its type is checked before a byte is read.
    const int descriptor = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        throw std::runtime_error(fmt::format("Cannot read {}: {}", name, systemReason(errno)));
    struct Closer {
        int descriptor;
        ~Closer() { ::close(descriptor); }
    } closer{descriptor};

    struct stat status {};
    if (::fstat(descriptor, &status) != 0)
        throw std::runtime_error(fmt::format("Cannot read {}: {}", name, systemReason(errno)));
    if (S_ISDIR(status.st_mode))
        throw std::runtime_error(fmt::format("Cannot read {}: it is a directory, not a file", name));
    if (!S_ISREG(status.st_mode))
        throw std::runtime_error(fmt::format("Cannot read {}: it is not a regular file", name));

    std::string text;
    char buffer[1 << 16];
    for (;;) {
        const ssize_t count = ::read(descriptor, buffer, sizeof buffer);
        if (count == 0)
            break;
        if (count < 0) {
            if (errno == EINTR)
                continue;
            throw std::runtime_error(fmt::format("Cannot read {}: {}", name, systemReason(errno)));
        }
        text.append(buffer, static_cast<std::size_t>(count));
    }
    return parseJsonText(text, name);
}

} // namespace standin
