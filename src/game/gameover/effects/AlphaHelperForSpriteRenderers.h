#pragma once

#include "base/Event.h"
#include "engine/scene/Component.h"

namespace quorvel {

/// A linear fade of a group of pictures, in game time.
class AlphaHelperForSpriteRenderers : public Component {
public:
    /// A duration of 0 or less keeps the one that the scene set.
    void StartAlphaAnimationSequence(float startAlpha, float endAlpha, float duration);
    void SetDefaultAlphas() const;
    /// The pictures keep the alpha that they have.
    void StopAlphas();
    bool StartAlphaSequence() const { return m_startAlphaSequence; }

    Event<> DoneAlphaSequence;
    float ElapsedTime = 0;

protected:
    void bind(Binder& scene) override;
    void onUpdate() override;

private:
    void setAlpha(float alpha) const;

    std::vector<Ref<SceneObject>> m_rendererGroup;
    float m_startAlpha = 0;
    float m_endAlpha = 0;
    float m_duration = 0.5F;
    double m_startTime = 0;
    bool m_startAlphaSequence = false;
};

} // namespace quorvel
