/*
 * Adds speed times frame time to the angle and wraps it with fmod: 359 plus 2 gives 1.
 */
#include "game/ui/tweens/Rotator.h"

#include "base/Clock.h"
#include "engine/scene/Binder.h"

namespace quorvel {

REGISTER_COMPONENT(Rotator);

void Rotator::bind(Binder& scene) {
    scene.field("rotationSpeed", rotationSpeed);
}

void Rotator::onUpdate() {
    object()->setRotation(std::fmod(object()->rotation() + rotationSpeed * Clock::deltaTime(), 360.0F));
}

} // namespace quorvel
