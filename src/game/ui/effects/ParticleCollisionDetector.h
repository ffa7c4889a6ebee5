#pragma once

#include "engine/scene/Component.h"

namespace quorvel {

/// Reports each particle of its object that reaches their target, in the following frame.
class ParticleCollisionDetector : public Component {
public:
    Event<> ParticleCollision;

protected:
    void onWake() override;
};

} // namespace quorvel
