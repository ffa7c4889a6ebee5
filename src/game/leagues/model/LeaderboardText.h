// The two text formats of leaderboards: the data string of a row and the name of a board.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quorvel {

struct LeaderboardDataStringResult {
    std::int64_t m_nAvatarID = 0;
    std::int64_t m_nDivisionID = 0; ///< Only version 2 carries it.
    std::string m_cName;

    bool operator==(const LeaderboardDataStringResult&) const = default;
};

/// Version 1 is "1", avatar and name; version 2, which is only read, is "2", avatar, division and name.
namespace LeaderboardDataStringUtil {

inline constexpr char nDELIMITER = '\r';
inline constexpr int nVERSION = 1;

std::string pack(std::int64_t avatarID, std::string name);
/// Nothing when the string is not understood.
std::optional<LeaderboardDataStringResult> unpack(std::string_view dataString);

} // namespace LeaderboardDataStringUtil

/// A name is the division prefix, the cycle and, for a master leaderboard, the bracket.
namespace LeaderboardNameGenerator {

inline constexpr char nDelimiter = '-';

std::string getDivisionPrefixFromLeaderboardName(std::string_view name);
/// -1 when the name does not give it.
int getBracketCounterFromMasterLeaderboardName(std::string_view name);

} // namespace LeaderboardNameGenerator

} // namespace quorvel
