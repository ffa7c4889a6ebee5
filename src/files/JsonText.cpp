#include "files/JsonText.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace tindral::files {
namespace {

/// Where the parser is: the open objects and arrays, each with the key or the index of the member being read.
class Position {
public:
    explicit Position(int depthLimit) : m_depthLimit(depthLimit) {}

    /// Throws for a key given twice, or an object or array past the depth limit.
    template <class JsonType>
    bool see(int depth, nlohmann::detail::parse_event_t event, const JsonType& parsed) {
        using Event = nlohmann::detail::parse_event_t;
        switch (event) {
        case Event::object_start:
        case Event::array_start:
            if (depth >= m_depthLimit)
                throw JsonRefused(fmt::format("{} nests deeper than {} levels", pointer(), m_depthLimit));
            m_levels.push_back({event == Event::object_start, {}, {}, 0});
            return true;
        case Event::key: {
            Level& level = m_levels.back();
            level.key = parsed.template get<std::string>();
            if (!level.keys.insert(level.key).second)
                throw JsonRefused(fmt::format("{} is given twice", pointer()));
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

    /// A JSON pointer to the member being read, on one line whatever the keys hold, and short.
    std::string pointer() const {
        constexpr std::size_t longest = 160;
        std::string pointer;
        for (const Level& level : m_levels)
            pointer += "/" + (level.isObject ? escaped(level.key) : std::to_string(level.index));
        if (pointer.empty())
            return "the top";
        std::string shown;
        for (const char c : pointer.substr(0, longest)) {
            const auto byte = static_cast<unsigned char>(c);
            shown += byte < 0x20 || byte == 0x7f ? fmt::format("\\x{:02x}", byte) : std::string(1, c);
        }
        return pointer.size() <= longest ? shown : shown + "...";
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

    int m_depthLimit;
    std::vector<Level> m_levels;
};

/// The library takes a NUL byte for the end of the text, and so would take whatever follows one; no JSON text holds
/// one, in a string or out of it.
void refuseNul(std::string_view text) {
    const std::size_t nul = text.find('\0');
    if (nul == std::string_view::npos)
        return;
    const std::string_view before = text.substr(0, nul);
    const auto line = std::ranges::count(before, '\n') + 1;
    const std::size_t lineStart = before.rfind('\n');
    const std::size_t column = nul - (lineStart == std::string_view::npos ? 0 : lineStart + 1) + 1;
    throw JsonRefused(fmt::format("not JSON: a NUL byte at line {}, column {}", line, column));
}

/// What the library's error says, without its own tag in front.
std::string_view reasonOf(const std::exception& error) {
    std::string_view what = error.what();
    if (const auto end = what.find("] "); what.starts_with("[json.exception") && end != std::string_view::npos)
        what.remove_prefix(end + 2);
    return what;
}

} // namespace

template <class JsonType>
JsonType parseJson(std::string_view text, int depthLimit) {
    refuseNul(text);
    Position position(depthLimit);
    try {
        return JsonType::parse(text, [&](int depth, nlohmann::detail::parse_event_t event, JsonType& parsed) {
            return position.see(depth, event, parsed);
        });
    } catch (const nlohmann::json::out_of_range& error) {
        // A number beyond any double is valid JSON that names no place of its own, and a file of some hundred
        // megabytes on one line would leave it to be searched for.
        throw JsonRefused(fmt::format("{}: {}", position.pointer(), reasonOf(error)));
    } catch (const nlohmann::json::exception& error) {
        throw JsonRefused(fmt::format("not JSON: {}", reasonOf(error)));
    }
}

template <class JsonType>
JsonType parseJsonOrDiscarded(std::string_view text, int depthLimit) noexcept {
    try {
        return parseJson<JsonType>(text, depthLimit);
    } catch (const std::exception&) {
        return JsonType(JsonType::value_t::discarded);
    }
}

template nlohmann::json parseJson<nlohmann::json>(std::string_view, int);
template nlohmann::ordered_json parseJson<nlohmann::ordered_json>(std::string_view, int);
template nlohmann::json parseJsonOrDiscarded<nlohmann::json>(std::string_view, int) noexcept;
template nlohmann::ordered_json parseJsonOrDiscarded<nlohmann::ordered_json>(std::string_view, int) noexcept;

} // namespace tindral::files
