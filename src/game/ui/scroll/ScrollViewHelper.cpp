/*
 * Moves a view's content to an element in three ways: by gliding the normalised position, by
 * writing the content's anchored position, or by stepping frame by frame until world bounds line
 * up. The public calls check their input and then move the content at once or start a routine.
 * Routines that are given an element test it again after waiting, since it may be gone by then.
 * The remaining methods compare world bounds or place an element inside its parent without
 * scrolling.
 */
#include "game/ui/scroll/ScrollViewHelper.h"

#include "base/Log.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "game/ui/tweens/TweenClock.h"

namespace quorvel {

REGISTER_COMPONENT(ScrollViewHelper);

namespace {

/// In world units.
constexpr float searchTolerance = 1;
// Normalised positions and steps of the two searches.
constexpr float searchFloor = 0.01F;
constexpr float searchStep = 0.05F;
// Smaller than searchStep, so the correction after an overshoot comes to rest between the last two
// positions and does not return to the earlier one.
constexpr float searchStepBack = 0.03F;
constexpr float topSearchStart = 0.9F;

/// Also lays the child out, as it may have been made in this frame.
bool acceptTarget(const Ref<SceneObject>& child) {
    if (!child) {
        Log::error("Target child is null!");
        return false;
    }
    // Positions and sizes read by the callers after this call depend on the layout being current.
    LayoutRule::applyAll();
    return true;
}

bool hasParent(const Ref<SceneObject>& element) {
    if (element && element->parent())
        return true;
    Log::error("The object to snap, or its parent, is missing.");
    return false;
}

void setAnchoredY(SceneObject& object, float y) {
    object.setAnchoredPosition({object.anchoredPosition().x, y});
}

} // namespace

Bounds ScrollViewHelper::viewportBounds() const {
    return GetScrollRect()->viewport()->worldBounds();
}

/// Measured from the content's bottom edge, where vertical positions begin, whatever the anchors and pivots are.
float ScrollViewHelper::heightInContent(const SceneObject& child) const {
    // If the content's lower edge is at local y -1200 and the child at -900, the height is 300.
    return child.localPosition().y - GetContent()->localBounds().min.y;
}

Vec2 ScrollViewHelper::GetPredictedPositionForChildY(const Element& child) const {
    const float limit = range(Axis::Vertical);
    // The two parts are in different spaces: x is the child's world x, while y is a height above
    // the content's bottom, held within the scroll range.
    return {child->worldPosition().x, std::clamp(heightInContent(*child), 0.0F, limit)};
}

float ScrollViewHelper::GetFinalNormalizedPositionForChildY(const Element& child) const {
    return shareOfRange(Axis::Vertical, heightInContent(*child));
}

void ScrollViewHelper::ScrollToTargetX(const Element& child) {
    if (!acceptTarget(child))
        return;
    const float target = shareOfRange(Axis::Horizontal, child->anchoredPosition().x);
    startRoutine(glide(Axis::Horizontal, target, scrollDuration, Pace::Eased));
}

void ScrollViewHelper::ScrollToTargetY(const Element& child) {
    if (acceptTarget(child))
        startRoutine(glide(Axis::Vertical, GetFinalNormalizedPositionForChildY(child), scrollDuration, Pace::Eased));
}

void ScrollViewHelper::ScrollToTargetYTop(const Element& child) {
    // Leaving when nothing can scroll also keeps the bounds of the clamp below in order, as
    // std::clamp requires.
    if (!acceptTarget(child) || range(Axis::Vertical) <= 0)
        return;
    // With a range of 1000, a child at local y 300 gives -300, and one at 1400 is held at -1000.
    const float y = std::clamp(-child->localPosition().y, -range(Axis::Vertical), 0.0F);
    startRoutine(slideContentTo({GetContent()->anchoredPosition().x, y}));
}

// Writes the anchored position directly instead of a normalised one, so the target must already be
// within the scroll range.
Routine ScrollViewHelper::slideContentTo(Vec2 target) {
    const Vec2 start = GetContent()->anchoredPosition();
    for (TweenClock clock{scrollDuration}; !clock.isOver();) {
        GetContent()->setAnchoredPosition(mix(start, target, EaseInOutQuad(clock.advance())));
        co_await nextFrame();
    }
    GetContent()->setAnchoredPosition(target);
}

void ScrollViewHelper::ScrollToTargeToTop(const Element& child) {
    if (acceptTarget(child))
        startRoutine(placeAfterFrame(child));
}

// The child is taken by value because the routine outlives the call that started it, and a
// reference could dangle across the wait.
Routine ScrollViewHelper::placeAfterFrame(Element child) {
    co_await endOfFrame();
    const float limit = range(Axis::Vertical);
    if (child && limit > 0)
        setAnchoredY(*GetContent(),
                     std::clamp(child->localPosition().y + child->height() - viewportSize().y, 0.0F, limit));
}

void ScrollViewHelper::ScrollToTarget(const Element& child, bool isHorizontal, float offset) {
    // A horizontal scroll goes by the offset alone, but a null child still stops it here.
    if (acceptTarget(child))
        startRoutine(isHorizontal ? scrollHorizontally(offset) : centerVertically(child, offset));
}

Routine ScrollViewHelper::scrollHorizontally(float target) {
    co_await delaySeconds(settleSeconds);
    if (position(Axis::Horizontal) == target)
        co_return;
    co_await glide(Axis::Horizontal, target, scrollDuration);
    ScrollHorizontalDone();
}

Routine ScrollViewHelper::centerVertically(Element child, float offset) {
    co_await delaySeconds(settleSeconds);
    if (!child)
        co_return;
    // Centres a child whose pivot is at its top. At height 800, with the child 100 and the
    // viewport 600 high, the viewport's bottom goes to 800 - 350 = 450, so both middles are at
    // 750.
    const float target =
        shareOfRange(Axis::Vertical, heightInContent(*child) - (child->height() + viewportSize().y) / 2);
    co_await glide(Axis::Vertical, target, scrollDuration);
    // The offset comes after the glide, as a shift of the content itself, and is not held to the
    // scroll range. Content that fits the viewport is not shifted.
    if (range(Axis::Vertical) > 0)
        GetContent()->setLocalPosition(GetContent()->localPosition() - Vec2{0, offset});
}

// The routine is returned, not started here, so running it is up to the caller.
Routine ScrollViewHelper::ScrollToTargetElementHorizontal(Element element) {
    co_await delaySeconds(settleSeconds);
    if (!element)
        co_return;
    // An element at x 500 and 100 wide, in a viewport 400 wide, gives 350: the viewport then spans
    // 350 to 750 and has the element's middle, 550, at its own.
    const float left = element->localPosition().x + (element->width() - viewportSize().x) / 2;
    co_await glide(Axis::Horizontal, shareOfRange(Axis::Horizontal, left), scrollDuration);
}

void ScrollViewHelper::ScrollToTop() {
    if (GetScrollRect())
        startRoutine(glide(Axis::Vertical, 1, scrollDuration));
}

void ScrollViewHelper::ScrollToBottom(float duration) {
    if (GetScrollRect())
        startRoutine(descend(duration));
}

Routine ScrollViewHelper::descend(float duration) {
    // The glide is created after this wait, so it starts from the position the view has at the end
    // of the frame.
    co_await endOfFrame();
    co_await glide(Axis::Vertical, 0, duration);
}

void ScrollViewHelper::ScrollToLeftMost(const Element& element) {
    if (!GetScrollRect() || !element) {
        Log::error("The scroll view, its content or the target element is not assigned.");
        return;
    }
    const float limit = range(Axis::Horizontal);
    // Past this point the limit is positive, which keeps -limit below 0 for the clamp.
    if (limit <= 0)
        return;
    SceneObject& content = *GetContent();
    const float x = content.anchoredPosition().x - content.worldToLocal(element->worldPosition()).x;
    content.setAnchoredPosition({std::clamp(x, -limit, 0.0F), content.anchoredPosition().y});
}

void ScrollViewHelper::SnapTo(const Element& target) {
    if (!acceptTarget(target))
        return;
    const SceneObject& view = *GetScrollRect()->object();
    // Both points move together when the content scrolls, so their difference does not depend on
    // the current position. With the content at y 200 and the target at -100 in the view's space,
    // the new anchored y is 300. Both axes are written, with no clamp to the range.
    GetContent()->setAnchoredPosition(view.worldToLocal(GetContent()->worldPosition()) -
                                      view.worldToLocal(target->worldPosition()));
}

void ScrollViewHelper::ScrollToElementCentered(const Element& element, float startPosition) {
    if (GetScrollRect() && element)
        startRoutine(searchMiddle(element, startPosition));
}

void ScrollViewHelper::ScrollToElementOnTop(const Element& element, float scrollFactor) {
    if (GetScrollRect() && element)
        startRoutine(searchTop(element, scrollFactor));
}

bool ScrollViewHelper::beginSearch(float startPosition) {
    // The jump to the start is immediate and happens before the first distance is measured. Where
    // nothing can scroll, setPosition leaves the content alone and the search ends below.
    setPosition(Axis::Vertical, startPosition);
    if (range(Axis::Vertical) > 0)
        return true;
    Log::info("Content is smaller than or equal to the viewport. No scrolling needed.");
    return false;
}

float ScrollViewHelper::distanceToMiddle(const SceneObject& element) const {
    return std::abs(viewportBounds().center().y - element.worldBounds().center().y);
}

// The page is seen to travel a step a frame towards the element, so every search takes some twenty steps that are not
// worth a line each: only where it stops is told, and none of its ends is a fault.
Routine ScrollViewHelper::searchMiddle(Element element, float startPosition) {
    if (!beginSearch(startPosition))
        co_return;
    // Zero stands for no earlier measurement, so the first pass cannot be taken for an overshoot.
    for (float previous = 0; element;) {
        const float now = position(Axis::Vertical);
        if (now <= searchFloor) {
            Log::info("Reached the bottom of the scroll view.");
            co_return;
        }
        const float away = distanceToMiddle(*element);
        if (away <= searchTolerance) {
            Log::info(fmt::format("Element is centered.{}", away));
            co_return;
        }
        // The distance has grown, so the last step went past the middle. With distances of 40 at
        // 0.50, 10 at 0.45 and 60 at 0.40, the view settles at 0.43. An element above the starting
        // position ends the search the same way, on its second pass.
        if (previous != 0 && away > previous) {
            setPosition(Axis::Vertical, clamp01(now + searchStepBack));
            Log::info(fmt::format("Element is going beyond centered position.{}-{}", away, previous));
            co_return;
        }
        previous = away;
        setPosition(Axis::Vertical, clamp01(now - searchStep));
        co_await nextFrame();
    }
}

Routine ScrollViewHelper::searchTop(Element element, float step) {
    if (!beginSearch(topSearchStart))
        co_return;
    while (element) {
        if (std::abs(viewportBounds().max.y - element->worldBounds().max.y) <= searchTolerance) {
            Log::info("Element is aligned at the top.");
            co_return;
        }
        // From 0.9, a step of 0.02 leads to 0.92, then 0.94, and is held at 1.
        setPosition(Axis::Vertical, clamp01(position(Axis::Vertical) + step));
        co_await nextFrame();
    }
}

bool ScrollViewHelper::IsElementOutOfViewport(const Element& element) const {
    if (!GetScrollRect() || !element)
        return false;
    const Bounds view = viewportBounds();
    const Bounds box = element->worldBounds();
    // Strict comparisons: an element that just touches an edge of the viewport is not out of it.
    return box.min.y > view.max.y || box.max.y < view.min.y || box.max.x < view.min.x || box.min.x > view.max.x;
}

bool ScrollViewHelper::IsElementWithinViewport(const Element& element) const {
    // False also stands for a missing view or element. An element that is partly visible gets
    // false from both this test and IsElementOutOfViewport.
    if (!GetScrollRect() || !element)
        return false;
    const Bounds view = viewportBounds();
    const Bounds box = element->worldBounds();
    return box.min.x >= view.min.x && box.max.x <= view.max.x && box.min.y >= view.min.y && box.max.y <= view.max.y;
}

bool ScrollViewHelper::IsElementAboveOfViewport(const Element& element) const {
    return GetScrollRect() && element && element->worldBounds().min.y > viewportBounds().max.y;
}

bool ScrollViewHelper::IsElementBelowViewport(const Element& element) const {
    return GetScrollRect() && element && element->worldBounds().min.y < viewportBounds().min.y;
}

bool ScrollViewHelper::IsElementInMiddle(const Element& element, float tolerance) const {
    // Compares vertical middles alone; the horizontal place of the element has no say.
    return GetScrollRect() && element && distanceToMiddle(*element) <= tolerance;
}

bool ScrollViewHelper::IsElementAboveOfTargetRect(const Element& element, const Element& target) {
    // Compares the element's top with the target's bottom, so overlapping elements count too: a
    // top at 120 against a bottom at 100 is true.
    return element && target && element->worldBounds().max.y > target->worldBounds().min.y;
}

void ScrollViewHelper::SnapToTop(const Element& element) {
    if (!hasParent(element))
        return;
    float taken = 0;
    // Inactive siblings take no room. The heights are added up without looking at where the
    // siblings are or at gaps between them.
    for (const Element& sibling : element->parent()->children())
        if (sibling != element && sibling->isActiveSelf())
            taken += sibling->height();
    // Half the height is added for a pivot in the middle: siblings of 80 and 40 and an element of
    // 60 give -150.
    setAnchoredY(*element, -taken - element->height() / 2);
}

void ScrollViewHelper::SnapToButtom(const Element& element) {
    // In a parent 500 high, an element of 60 goes to -470, its middle 30 above the bottom.
    if (hasParent(element))
        setAnchoredY(*element, element->height() / 2 - element->parent()->height());
}

} // namespace quorvel
