#pragma once

#include "game/ui/effects/ArrowBoosterAnimation.h"

namespace quorvel {

/// Pulses a glow, and sends a linked arrow off with each pulse.
class GlowEffectAnimation : public Component {
protected:
    void bind(Binder& scene) override;
    void onUpdate() override;
    void onDisable() override;

private:
    enum class Phase { Rising, Falling, Resting };

    Routine EnableArrow();
    Routine DelayBeforeGlowUp();

    Ref<Image> arrowImage;
    Ref<ArrowBoosterAnimation> arrowBoosterAnimation;
    float glowUpSpeed = 2;
    float glowDownSpeed = 0.5F;
    float minAlpha = 0;
    float maxAlpha = 0.5F;
    float delayDuration = 0.8F;
    float lerpTime = 0;
    Phase m_phase = Phase::Rising;
};

} // namespace quorvel
