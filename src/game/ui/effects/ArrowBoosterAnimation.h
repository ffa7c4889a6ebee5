#pragma once

#include "engine/scene/Component.h"

namespace tindral {
class Image;
} // namespace tindral

namespace quorvel {

/// Slides an arrow to the right, darkening it on the way, and starts it again after a pause: `BoosterArrow.qml`.
class ArrowBoosterAnimation : public Component {
public:
    void ResetArrow();
    Routine ResetArrowWithDelay();

protected:
    void bind(Binder& scene) override;
    void onWake() override;
    void onUpdate() override;
    void onDisable() override { rewind(); }

private:
    void rewind();
    void setAnimating(bool animating);

    Ref<SceneObject> arrowTransform;
    Ref<Image> arrowImage;
    /// Canvas units a second, between two anchored positions.
    float speed = 200;
    Vec2 startPosition;
    Vec2 endPosition;
    float darkenSpeed = 0.5F;
    /// With 0 the arrow runs once.
    float delayDuration = 1;
    Color initialColor;
    bool isAnimating = true;
};

} // namespace quorvel
