/*
 * Shows a home-menu button by activating it alone, and puts it into the disabled pose at start if
 * the flag was set.
 */
#include "game/ui/animation/AnimationMediatorHome.h"

#include "engine/scene/Binder.h"

namespace quorvel {

REGISTER_COMPONENT(AnimationMediatorHome);

void AnimationMediatorHome::bind(Binder& scene) {
    AnimationMediator::bind(scene);
    scene.field("navigationId", NavigationId);
    scene.field("navigationGroup", NavigationGroup);
    scene.field("m_shouldBeDisabled", m_shouldBeDisabled);
}

void AnimationMediatorHome::onStart() {
    if (m_shouldBeDisabled)
        DoDisable();
}

Task AnimationMediatorHome::Show(int delayTime) {
    if (delayTime >= 1)
        co_await delay(delayTime);
    // No trigger fires here, so State is left alone and this call leads to no introEndCallback.
    if (isAlive())
        activate();
}

} // namespace quorvel
