#pragma once

#include "game/ui/scroll/ScrollMover.h"

namespace quorvel {

/// Scrolls a view to one of its elements, and tells where an element lies against the viewport.
class ScrollViewHelper : public ScrollMover {
public:
    using Element = Ref<SceneObject>;

    /// Eased, until the child's pivot is at the viewport's left or bottom edge.
    void ScrollToTargetX(const Element& child);
    void ScrollToTargetY(const Element& child);
    /// These move the anchored position, eased or at the end of the frame, of content whose pivot is at its bottom.
    void ScrollToTargetYTop(const Element& child);
    void ScrollToTargeToTop(const Element& child);
    /// After a short wait. Horizontally `offset` is the position to go to, and `ScrollHorizontalDone` follows unless
    /// the view is already there; vertically the child is centred and the content then moved down by `offset`.
    void ScrollToTarget(const Element& child, bool isHorizontal, float offset);
    /// Centres the element after a short wait.
    Routine ScrollToTargetElementHorizontal(Element element);
    void ScrollToTop();
    /// Begins at the end of the frame.
    void ScrollToBottom(float duration);

    void ScrollToLeftMost(const Element& element);
    /// Puts the target's pivot where the content is anchored.
    void SnapTo(const Element& target);

    /// These search step by step: down from a position, and up from near the top.
    void ScrollToElementCentered(const Element& element, float startPosition);
    void ScrollToElementOnTop(const Element& element, float scrollFactor);

    bool IsElementOutOfViewport(const Element& element) const;
    /// All of it, edges included.
    bool IsElementWithinViewport(const Element& element) const;
    bool IsElementAboveOfViewport(const Element& element) const;
    /// Already when its bottom edge is.
    bool IsElementBelowViewport(const Element& element) const;
    /// The tolerance is in world units.
    bool IsElementInMiddle(const Element& element, float tolerance) const;
    static bool IsElementAboveOfTargetRect(const Element& element, const Element& target);

    /// For an object anchored at its parent's top: directly below its active siblings, or at the parent's bottom.
    static void SnapToTop(const Element& element);
    static void SnapToButtom(const Element& element);

    Vec2 GetPredictedPositionForChildY(const Element& child) const;
    float GetFinalNormalizedPositionForChildY(const Element& child) const;

    Event<> ScrollHorizontalDone;

private:
    Bounds viewportBounds() const;
    float heightInContent(const SceneObject& child) const;
    float distanceToMiddle(const SceneObject& element) const;
    bool beginSearch(float startPosition);

    Routine slideContentTo(Vec2 target);
    Routine placeAfterFrame(Element child);
    Routine scrollHorizontally(float target);
    Routine centerVertically(Element child, float offset);
    Routine descend(float duration);
    Routine searchMiddle(Element element, float startPosition);
    Routine searchTop(Element element, float step);
};

} // namespace quorvel
