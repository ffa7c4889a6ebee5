#pragma once

namespace quorvel {

/// One shot: what the player chose (initial), and what the simulation is given (actual).
///
/// The values are floats on every peer, which is what lets a shot come back from the wire bit for bit.
struct TakeShotParameters {
    /// A shot from the controls. The power is 0 to 1, and the cue's statistics are still to be applied.
    void setInitialValues(float power, float angle, float spinX, float spinY, double cueBallX, double cueBallY);
    /// A shot of the opponent, whose values are final.
    void setActualValues(float power, float angle, float spinX, float spinY, double cueBallX, double cueBallY);

    float m_vInitialPower = 0;
    /// Radians, counter-clockwise from +x.
    float m_vInitialAngle = 0;
    float m_vInitialSpinX = 0;
    float m_vInitialSpinY = 0;
    float m_vActualPower = 0;
    float m_vActualAngle = 0;
    float m_vActualSpinX = 0;
    float m_vActualSpinY = 0;
    bool m_bSkipApplyParameters = false;
    double m_vCueBallX = 0;
    double m_vCueBallY = 0;
};

/// Scales a shot by the equipped cue.
struct CueParameterConverter {
    static void applyCueParameters(TakeShotParameters& shot);
};

} // namespace quorvel
