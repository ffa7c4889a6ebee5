#pragma once

#include "engine/scene/Component.h"

namespace tindral {
class ScrollView;
}

namespace quorvel {

/// Scrolls the row of room cards for the player. A new glide replaces the running one, and a drag ends it.
class CarouselScroller : public Component {
public:
    using Elements = std::vector<Ref<SceneObject>>;

    /// Stops short of `position`, or goes past it, as far as it takes to show the elements whole; the last one wins.
    /// The task ends with the glide, also when that is cut short.
    Task glideTo(float position, Elements keepInView = {});
    /// Until the element is at the left edge, or the row at its end.
    Task ScrollToItemAnimated(const Ref<SceneObject>& element);
    /// Centres the element after a short wait.
    Routine ScrollToTargetElement(Ref<SceneObject> targetElement);
    void SetPositionOfScroller(float normalizedPosition);

    /// While locked, the player cannot scroll.
    void setLocked(bool locked);

protected:
    void bind(Binder& scene) override;

private:
    /// The scroll positions that put an element at the viewport's right and at its left edge.
    struct Span {
        float atRightEdge = 0;
        float atLeftEdge = 0;
    };

    Span spanOf(const SceneObject& element) const;
    Routine glide(float target);

    Ref<ScrollView> m_scrollRect;
    float scrollDuration = 0.5F;
    /// The room that is kept between an element and the viewport's edge.
    float m_margin = 0;
    int m_latestGlide = 0;
};

} // namespace quorvel
