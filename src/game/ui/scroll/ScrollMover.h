#pragma once

#include "engine/scene/Component.h"

namespace tindral {
class ScrollView;
} // namespace tindral

namespace quorvel {

/// What the components that scroll a view from code share. Positions are normalised: 0 is the left and 1 the top.
///
/// A scroll ends with the object's activity, and is not cancelled by another. Where the content fits the viewport it
/// stays in place, and the scroll still takes its time and completes.
class ScrollMover : public Component {
public:
    /// The `scrollRect` field, or else the scroll view of the own object.
    Ref<ScrollView> GetScrollRect() const;
    Ref<SceneObject> GetContent() const;

    static float EaseInOutQuad(float t);

    float scrollDuration = 0.5F;

protected:
    enum class Axis { Horizontal, Vertical };
    enum class Pace { Linear, Eased };

    /// Gives new content the time to be laid out before a scroll measures it.
    static constexpr double settleSeconds = 0.1;

    void bind(Binder& scene) override;

    Vec2 viewportSize() const;
    /// How far the content can move, with the layout brought up to date.
    float range(Axis axis) const;
    /// The share of the range that a distance is, in 0..1.
    float shareOfRange(Axis axis, float length) const;
    float position(Axis axis) const;
    void setPosition(Axis axis, float value);
    Routine glide(Axis axis, float target, float duration, Pace pace = Pace::Linear);

private:
    Ref<ScrollView> scrollRect;
};

} // namespace quorvel
