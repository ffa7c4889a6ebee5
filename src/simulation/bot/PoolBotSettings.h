#pragma once

namespace pool::logic {

/// How widely and how finely the computer opponent searches. The defaults are those of a match.
struct PoolBotSettings {
    /// How far to each side of the ideal aim it tries: one degree.
    float m_vRadianSpan = 0.017453292f;
    /// How many angles it tries within that span.
    int m_nIterations = 5;
    /// Coarser than the match's slice, to keep the search short.
    double m_vSimulationTimeslice = 0.04;
};

} // namespace pool::logic
