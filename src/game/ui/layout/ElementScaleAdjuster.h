#pragma once

#include "engine/scene/Component.h"

#include <optional>

namespace tindral {
class HorizontalLayout;
} // namespace tindral

namespace quorvel {

/// Shrinks a row of cards, and the gaps between them, on a wide screen.
class ElementScaleAdjuster : public Component {
public:
    /// Also runs whenever the screen changes size, but not at the start.
    void AdjustElementScalesAndSpacing();
    void CenterContent();

protected:
    void bind(Binder& scene) override;
    void onStart() override;
    void onUpdate() override;

private:
    Ref<SceneObject> container;
    Ref<HorizontalLayout> layoutGroup;
    float minAspectRatio = 1.8F;
    float scaleFactor = 0.8F;
    float spacingTightnessFactor = 0.5F;
    Vec2 originalElementScale{1, 1};
    /// Read at the first adjustment, which may come before the start.
    std::optional<float> originalSpacing;
    Vec2 lastScreenSize;
};

} // namespace quorvel
