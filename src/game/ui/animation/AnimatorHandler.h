#pragma once

#include "engine/scene/Component.h"

#include <cstdint>

namespace tindral {
class Animator;
class Particles;
} // namespace tindral

namespace quorvel {

/// Shows an effect through its animator's "Intro" trigger, and lets the clip switch on up to three particle systems.
class AnimatorHandler : public Component {
public:
    void PlayAnimation();
    void ShowAnimation() { PlayAnimation(); }
    void ShowSpineAnimation(std::int64_t /*cueId*/) { PlayAnimation(); }

    void StopAnimation();
    void HideAnimation() { StopAnimation(); }
    void Hide() { StopAnimation(); }

    void TurnOnVFX1() { turnOn(m_vfx1); }
    void TurnOnVFX2() { turnOn(m_vfx2); }
    void TurnOnVFX3() { turnOn(m_vfx3); }

protected:
    void bind(Binder& scene) override;
    void onDisable() override { StopAnimation(); }

private:
    static void turnOn(const Ref<Particles>& particles);

    Ref<Animator> m_animator;
    Ref<Particles> m_vfx1;
    Ref<Particles> m_vfx2;
    Ref<Particles> m_vfx3;
};

} // namespace quorvel
