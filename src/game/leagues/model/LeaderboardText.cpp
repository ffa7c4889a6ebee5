/*
 * Packs and unpacks the delimited data string of a leaderboard row, and picks the prefix and
 * bracket out of a board's name. Malformed input is answered with an empty optional or -1.
 */
#include "game/leagues/model/LeaderboardText.h"

#include "base/Strings.h"

#include <fmt/format.h>

#include <algorithm>

namespace quorvel {
namespace {

namespace strings = tindral::strings;

// Allows blanks around the number and a plus sign before it.
template <class Number>
std::optional<Number> parseLeniently(std::string_view text) {
    const std::string trimmed = strings::trim(text);
    // "+5" loses its plus, but "+-5" keeps it, as dropping it there would leave a plain -5.
    const bool hasPlus = trimmed.starts_with('+') && !trimmed.starts_with("+-");
    return strings::parse<Number>(std::string_view(trimmed).substr(hasPlus ? 1 : 0));
}

} // namespace

std::string LeaderboardDataStringUtil::pack(std::int64_t avatarID, std::string name) {
    // A delimiter inside the name would look like the start of another field to a reader that
    // splits the string.
    std::ranges::replace(name, nDELIMITER, '_');
    return fmt::format("{1}{0}{2}{0}{3}", nDELIMITER, nVERSION, avatarID, name);
}

std::optional<LeaderboardDataStringResult> LeaderboardDataStringUtil::unpack(std::string_view dataString) {
    const std::vector<std::string> parts = strings::split(dataString, nDELIMITER);
    if (parts.size() < 3)
        return std::nullopt;
    const auto version = parseLeniently<int>(parts[0]);
    const auto avatarID = parseLeniently<std::int64_t>(parts[1]);
    if (!avatarID)
        return std::nullopt;

    // The 2 stands for the two delimiters passed. With avatar 42 the name starts at 1 + 2 + 2 = 5.
    // An unreadable version matches neither branch.
    if (version == 1) {
        // The name is all the rest, delimiters included.
        const std::size_t nameStart = parts[0].size() + parts[1].size() + 2;
        return {{*avatarID, 0, std::string(dataString.substr(nameStart))}};
    }
    // Here the name ends at the next delimiter, and further parts are ignored.
    if (version == 2 && parts.size() >= 4) {
        if (const auto divisionID = parseLeniently<std::int64_t>(parts[2]))
            return {{*avatarID, *divisionID, parts[3]}};
    }
    return std::nullopt;
}

// Without a delimiter, find gives npos and the whole name is returned.
std::string LeaderboardNameGenerator::getDivisionPrefixFromLeaderboardName(std::string_view name) {
    return std::string(name.substr(0, name.find(nDelimiter)));
}

// "abc-12-3" gives 3, while "abc-12" has no third part and gives -1.
int LeaderboardNameGenerator::getBracketCounterFromMasterLeaderboardName(std::string_view name) {
    const std::vector<std::string> parts = strings::split(name, nDelimiter);
    return parts.size() < 3 ? -1 : parseLeniently<int>(parts[2]).value_or(-1);
}

} // namespace quorvel
