/*
 * Runs `lerpTime` up and down between 0 and 1 and maps it to the image's alpha, with a rest after
 * each fall. Each frame of the rise also schedules a delayed arrow reset.
 */
#include "game/ui/effects/GlowEffectAnimation.h"

#include "base/Clock.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"

namespace quorvel {

REGISTER_COMPONENT(GlowEffectAnimation);

namespace {
constexpr double arrowLagSeconds = 0.5;
}

void GlowEffectAnimation::bind(Binder& scene) {
    scene.field("arrowImage", arrowImage);
    scene.optional("arrowBoosterAnimation", arrowBoosterAnimation);
    scene.field("glowUpSpeed", glowUpSpeed);
    scene.field("glowDownSpeed", glowDownSpeed);
    scene.field("minAlpha", minAlpha);
    scene.field("maxAlpha", maxAlpha);
    scene.field("delayDuration", delayDuration);
}

// Leaves `Resting` too, so that the next enabling begins with a rise from `minAlpha`.
void GlowEffectAnimation::onDisable() {
    lerpTime = 0;
    m_phase = Phase::Rising;
}

void GlowEffectAnimation::onUpdate() {
    if (m_phase == Phase::Resting)
        return;
    if (m_phase == Phase::Rising) {
        // At the default speeds the rise takes 1 / 2 = 0.5 seconds and the fall 1 / 0.5 = 2.
        lerpTime = clamp01(lerpTime + Clock::deltaTime() * glowUpSpeed);
        if (lerpTime >= 1)
            m_phase = Phase::Falling;
        // A reset for every frame of the rise holds the arrow at its start for as long.
        startRoutine(EnableArrow());
    } else {
        lerpTime = clamp01(lerpTime - Clock::deltaTime() * glowDownSpeed);
        if (lerpTime <= 0)
            startRoutine(DelayBeforeGlowUp());
    }
    arrowImage->setAlpha(mix(minAlpha, maxAlpha, lerpTime));
}

Routine GlowEffectAnimation::EnableArrow() {
    co_await delaySeconds(arrowLagSeconds);
    // The link is optional, and is checked after the wait.
    if (arrowBoosterAnimation)
        arrowBoosterAnimation->ResetArrow();
}

Routine GlowEffectAnimation::DelayBeforeGlowUp() {
    m_phase = Phase::Resting;
    co_await delaySeconds(delayDuration);
    m_phase = Phase::Rising;
}

} // namespace quorvel
