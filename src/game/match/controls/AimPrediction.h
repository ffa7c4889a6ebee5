#pragma once

#include "simulation/math/Vector2.h"

#include <optional>

namespace pool::logic {
class LogicalBall;
class Rules_i;
class Table;
} // namespace pool::logic

namespace quorvel {

/// Where a shot first touches something and how the balls leave that contact, in centimetres.
struct AimPrediction {
    using Vector2 = pool::fixedpoint::Vector2;

    /// `direction` is in radians from +x; the paths after the contact are at most `longestPath` long.
    static std::optional<AimPrediction> find(pool::logic::Table& table, double direction, double longestPath);

    /// Only eight-ball marks a first contact as a foul.
    bool isLegal(const pool::logic::Rules_i* rules) const;

    /// The edge of the cue ball, and its centre at the contact.
    Vector2 start;
    Vector2 ghost;
    /// Null for a cushion, which has no paths.
    const pool::logic::LogicalBall* objectBall = nullptr;
    /// From the ghost ball's centre.
    Vector2 cueBallPath;
    Vector2 objectBallPath;
};

} // namespace quorvel
