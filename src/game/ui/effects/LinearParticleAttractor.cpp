/*
 * Moves every particle a fraction of its remaining way to the target in each update.
 */
#include "game/ui/effects/LinearParticleAttractor.h"

#include "base/Clock.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Particles.h"

namespace quorvel {

REGISTER_COMPONENT(LinearParticleAttractor);

void LinearParticleAttractor::bind(Binder& scene) {
    scene.field("target", target);
    scene.field("speed", speed);
}

void LinearParticleAttractor::onUpdate() {
    // The goal is brought into the object's local space before blending. At speed 5, a 0.02 second
    // frame covers 0.1 of the distance.
    const Vec2 goal = object()->worldToLocal(target->worldPosition());
    for (Particles::Particle& particle : component<Particles>()->particles())
        particle.position = mix(particle.position, goal, speed * Clock::deltaTime());
}

} // namespace quorvel
