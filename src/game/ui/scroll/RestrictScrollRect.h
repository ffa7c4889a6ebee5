#pragma once

#include "engine/scene/Component.h"

namespace tindral {
class ScrollView;
} // namespace tindral

namespace quorvel {

/// Stops a scroll view's content, anchored at the top left, from being pulled past its left end.
class RestrictScrollRect : public Component {
public:
    void CalculateScrollBounds();
    void OnBeginDrag() { isDragging = true; }
    void OnEndDrag() { isDragging = false; }

    Vec2 minPosition;
    Vec2 maxPosition;
    bool isDragging = false;

protected:
    void bind(Binder& scene) override;
    void onStart() override;
    void onUpdate() override;

private:
    Ref<ScrollView> scrollRect;
};

} // namespace quorvel
