// The table of divisions asked for a review, apart from the manager, so that its reader can be tried alone.
#include "base/Json.h"
#include "files/JsonText.h"
#include "game/home/services/RateManager.h"

#include <nlohmann/json.hpp>

#include <charconv>

namespace quorvel {

std::map<int, bool> RateManager::readTable(std::string_view text) {
    std::map<int, bool> table;
    const Json stored = tindral::files::parseJsonOrDiscarded<Json>(text);
    if (!stored.is_object())
        return table;
    for (const auto& [key, asked] : stored.items()) {
        int division = 0;
        const auto read = std::from_chars(key.data(), key.data() + key.size(), division);
        if (asked.is_number() && read.ec == std::errc{} && read.ptr == key.data() + key.size())
            table[division] = asked != 0;
    }
    return table;
}

} // namespace quorvel
