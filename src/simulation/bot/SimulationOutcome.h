#pragma once

namespace pool::logic {

class Rules_i;

/// What a test shot is worth to the shooter, from worst to best.
enum class SimulationOutcome {
    Unwanted,
    /// Legal, and the turn passes.
    Safe,
    /// Legal, and the shooter stays at the table.
    Good,
    Winning
};

/// Classifies the code with which the rules have just judged a shot. Only eight-ball, nine-ball and free practice are
/// understood; every other shot is unwanted.
SimulationOutcome determineOutcome(const Rules_i& rules, int code);

} // namespace pool::logic
