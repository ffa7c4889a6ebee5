#pragma once

#include "engine/scene/Component.h"

namespace quorvel {

/// Turns its object steadily, counter-clockwise.
class Rotator : public Component {
public:
    /// Degrees a second.
    float rotationSpeed = 45;

protected:
    void bind(Binder& scene) override;
    void onUpdate() override;
};

} // namespace quorvel
