#pragma once

#include "base/Geometry.h"

#include <cmath>
#include <numbers>

namespace quorvel::star_arc {

using tindral::Vec2;

/// Eases 0..1 in and out.
inline float smooth(float t) {
    return t * t * (3 - 2 * t);
}

inline float length(Vec2 v) {
    return std::hypot(v.x, v.y);
}

/// Along the arc between two vectors from a common centre: the angle and the length both change evenly.
inline Vec2 slerp(Vec2 from, Vec2 to, float t) {
    const float fromLength = length(from);
    const float toLength = length(to);
    if (fromLength == 0 || toLength == 0)
        return from + (to - from) * t;
    const float fromAngle = std::atan2(from.y, from.x);
    float turn = std::atan2(to.y, to.x) - fromAngle;
    if (turn > std::numbers::pi_v<float>)
        turn -= 2 * std::numbers::pi_v<float>;
    if (turn < -std::numbers::pi_v<float>)
        turn += 2 * std::numbers::pi_v<float>;
    const float angle = fromAngle + turn * t;
    const float radius = fromLength + (toLength - fromLength) * t;
    return {std::cos(angle) * radius, std::sin(angle) * radius};
}

} // namespace quorvel::star_arc
