#pragma once

#include "engine/scene/Component.h"
#include "game/ui/tweens/TweenClock.h"

namespace tindral {
class Image;
} // namespace tindral

namespace quorvel {

/// Fills a bar, at once or over time with an indicator riding on the fill's edge.
class BasicProgressBar : public Component {
public:
    /// Leaves the indicator where it is.
    void UpdateProgressBar(float progress);
    void UpdateProgressBarByAnimation(float duration, float startAmount, float targetAmount);

protected:
    void bind(Binder& scene) override;
    void onUpdate() override;

private:
    Ref<Image> m_bar;
    /// The indicator; its parent has its pivot at the bar's left end.
    Ref<SceneObject> m_container;
    bool m_canAnimate = false;
    TweenClock m_clock;
    float m_startFillAmount = 0;
    float m_targetFillAmount = 0;
};

} // namespace quorvel
