#pragma once

namespace pool::logic {

/// A shot of the computer opponent.
struct BotShotResult {
    /// Radians, counter-clockwise from +x.
    float m_vAngle = 0;
    /// A fraction of the cue's full power.
    float m_vPower = 0;
    float m_vSpinX = 0;
    float m_vSpinY = 0;
    /// From the cue ball to the object ball, and on to the pocket.
    float m_vDistance = 0;
    /// The cut: pi is a straight shot.
    float m_vIntermediateAngle = 0;
    int m_nRulesetOutcome = 0;
    /// Lower is better.
    float m_vScore = 0;
};

} // namespace pool::logic
