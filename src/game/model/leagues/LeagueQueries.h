// What the model asks of the leagues. The league manager answers while it lives; until then there is no answer.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

namespace quorvel {

struct CueCase;

struct LeagueQueries {
    /// The division of the player's current leaderboard; nothing until one has arrived.
    static inline std::function<std::optional<std::int64_t>()> currentDivision;
    /// The free cue case of the player's division; null while it is unknown.
    static inline std::function<const CueCase*()> freeCueCase;
};

} // namespace quorvel
