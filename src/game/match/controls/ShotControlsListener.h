#pragma once

#include "engine/scene/Component.h"

namespace quorvel {

/// What the power notch and the spin dialog need of the match controller, which derives from this.
class ShotControlsListener : public Component {
public:
    virtual void userHasStartedInteractingWithPowerControl() = 0;
    /// The power runs from 0 to 1; the skill meter's error is in radians.
    virtual void callbackFromPowerControl_shotTaken(float power, float error) = 0;

    /// In the dialog's axes, with y up.
    virtual void callbackFromSpinDialog_setSpin(float spinX, float spinY) = 0;
    /// In the shot's axes, where a positive y is backspin.
    virtual float getSpinX() const = 0;
    virtual float getSpinY() const = 0;
};

} // namespace quorvel
