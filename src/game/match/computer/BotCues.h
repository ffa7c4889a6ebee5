// The cue that the computer is seen to play with.
#pragma once

#include <cstdint>

namespace quorvel {

/// One of the season's cues, or a plain one out of season.
std::int64_t drawSeasonCue();
/// Another cue of the same family, so that the table keeps its look from turn to turn.
std::int64_t drawSiblingCue(std::int64_t cueID);

} // namespace quorvel
