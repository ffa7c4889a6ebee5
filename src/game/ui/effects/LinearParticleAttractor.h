#pragma once

#include "engine/scene/Component.h"

namespace quorvel {

/// Pulls the particles of its object towards a target, ever more slowly as they near it.
class LinearParticleAttractor : public Component {
protected:
    void bind(Binder& scene) override;
    void onUpdate() override;

private:
    Ref<SceneObject> target;
    float speed = 5;
};

} // namespace quorvel
