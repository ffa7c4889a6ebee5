/*
 * Passes the particles' `collided` event on as `ParticleCollision`, posted through the scheduler
 * instead of raised inside the collision callback.
 */
#include "game/ui/effects/ParticleCollisionDetector.h"

#include "base/Scheduler.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Particles.h"

namespace quorvel {

REGISTER_COMPONENT(ParticleCollisionDetector);

void ParticleCollisionDetector::onWake() {
    component<Particles>()->collided.add(this,
                                         [this] { Scheduler::post(guarded(this, [this] { ParticleCollision(); })); });
}

} // namespace quorvel
