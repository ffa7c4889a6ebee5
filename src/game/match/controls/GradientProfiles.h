#pragma once

#include "base/Color.h"
#include "base/Tracked.h"

/// The colour ramps of the skill meter, from the zone's outer edge (row 0) to its centre (row 251).
namespace quorvel::GradientProfiles {

inline constexpr int rowCount = 503;
inline constexpr float weakest = 9;
inline constexpr float strongest = 99;

/// A row of the ramp for a cue of that visual power: the stronger the cue, the less yellow.
Color colorAt(int row, float visualPower);

} // namespace quorvel::GradientProfiles
