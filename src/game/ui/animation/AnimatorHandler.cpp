/*
 * Switches an effect object on and fires its intro, and switches it off and stops the animator.
 * The clip calls back by handler name to start particles or to hide the effect when it is over.
 */
#include "game/ui/animation/AnimatorHandler.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Particles.h"

namespace quorvel {

REGISTER_COMPONENT(AnimatorHandler);

void AnimatorHandler::bind(Binder& scene) {
    scene.field("m_animator", m_animator);
    scene.optional("m_vfx1", m_vfx1);
    scene.optional("m_vfx2", m_vfx2);
    scene.optional("m_vfx3", m_vfx3);
    scene.handler("TurnOnVFX1", &AnimatorHandler::TurnOnVFX1);
    scene.handler("TurnOnVFX2", &AnimatorHandler::TurnOnVFX2);
    scene.handler("TurnOnVFX3", &AnimatorHandler::TurnOnVFX3);
    scene.handler("Hide", &AnimatorHandler::Hide);
}

void AnimatorHandler::PlayAnimation() {
    setActive(true);
    m_animator->setTrigger("Intro");
}

void AnimatorHandler::StopAnimation() {
    // Disabling leads to onDisable, which calls StopAnimation too, so this method can run nested
    // within itself and its steps must bear repeating.
    setActive(false);
    if (m_animator)
        m_animator->stop();
}

void AnimatorHandler::turnOn(const Ref<Particles>& particles) {
    if (particles)
        particles->setEmitting(true);
}

} // namespace quorvel
