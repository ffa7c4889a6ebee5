#pragma once

#include "game/match/controller/MatchScene.h"

namespace quorvel {

/// Hands the cue and the shot controls to one side or the other, and holds the spin that the player chose.
class MatchControls {
public:
    explicit MatchControls(const MatchScene& scene) : m_scene(scene) {}

    void enableCueAndControls();
    /// The opponent has the cue.
    void disableControlsAndSetCueTransparent();
    void disableCueAndControls();
    /// The power notch and the angle wheel.
    void enableControls(bool enabled) const;
    /// The shot is on its way: what is still on screen no longer moves anything.
    void freeze();
    /// Ends whatever drag is under way.
    static void resetUserInteracting();
    /// Once a frame, after the hand has drawn itself.
    void update() const;

    /// Poses the cue along a shot's direction, in radians; the power is 0 to 1.
    void poseCue(float power, float shotAngle) const;
    /// The direction that the cue would shoot in, in radians.
    float shotAngle() const;
    void pointCueAtClosestLegalBall() const;

    /// A positive y is backspin.
    Vec2 spin() const { return m_spin; }
    void setSpin(Vec2 spin);
    void resetSpin();
    void hideSpinDialog() const;

private:
    const MatchScene& m_scene;
    Vec2 m_spin;
    bool m_handHidden = true;
};

} // namespace quorvel
