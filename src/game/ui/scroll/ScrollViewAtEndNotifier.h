#pragma once

#include "engine/scene/Component.h"

namespace tindral {
class ScrollView;
} // namespace tindral

namespace quorvel {

/// Reports, in every frame for which it lasts, that a vertical scroll view is near one of its ends.
///
/// Content that hardly outgrows the viewport counts as being at the bottom.
class ScrollViewAtEndNotifier : public Component {
public:
    /// Tests this frame's position again, less a shift that the content has had since.
    void CheckEdges(float positionAdjustment);

    Ref<ScrollView> scrollRect;
    /// How near is near, in canvas units.
    float endBuffer = 0;
    Event<> reachedTop;
    Event<> reachedBottom;

protected:
    void bind(Binder& scene) override;
    void onUpdate() override;

private:
    float _currentPos = 0;
};

} // namespace quorvel
