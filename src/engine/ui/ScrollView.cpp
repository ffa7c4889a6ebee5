/*
 * Scrolls by moving the content object, and reads the scroll state back from its position. The
 * calculations use travel, which grows from 0 at the top left to range at the far end, while
 * velocity follows the content's own motion; travelToMotion converts either way. Pointer events
 * set the travel directly during a drag, and otherwise the late update coasts on the velocity and
 * pulls any overshoot back. That update also compares the travel with the last frame's to announce
 * movement.
 */
#include "engine/ui/ScrollView.h"

#include "base/Clock.h"
#include "engine/input/Input.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Layout.h"

namespace tindral {

REGISTER_COMPONENT(ScrollView);

namespace {

/// The content moves left as the travel grows, but up.
constexpr Vec2 travelToMotion{-1, 1};
/// Rates of exponential decay, a second.
constexpr float friction = 3.5F;
constexpr float springBack = 14;
constexpr float restingSpeed = 6;
constexpr float wheelStep = 170;

/// The further it is pulled past the end, the less it gives.
float rubber(float overshoot, float extent) {
    // Approaches half the extent but never reaches it: 100 past the end of a 400 wide view shows
    // as 40.
    return extent > 0 ? overshoot * 0.5F / (1 + std::abs(overshoot) / extent) : 0;
}

} // namespace

void ScrollView::bind(Binder& scene) {
    scene.field("content", m_content);
    scene.field("horizontal", horizontal);
    scene.field("vertical", vertical);
}

Vec2 ScrollView::range() const {
    // The content's scale counts: 500 high at scale 2 in a view of 400 leaves 600 to scroll.
    const Vec2 excess = m_content->size() * m_content->scale() - object()->size();
    return {std::max(excess.x, 0.0F), std::max(excess.y, 0.0F)};
}

Vec2 ScrollView::travel() const {
    const Bounds view = object()->localBounds();
    const Bounds inside = m_content->localBounds();
    // Going through the bounds finds the content's corner whatever its pivot. Its position and the
    // view's bounds must share one space, the viewport's.
    const Vec2 topLeft = m_content->localPosition() + Vec2{inside.min.x, inside.max.y} * m_content->scale();
    return (topLeft - Vec2{view.min.x, view.max.y}) * travelToMotion;
}

void ScrollView::setTravel(Vec2 travel) {
    if (const Vec2 step = travel - this->travel(); step != Vec2{})
        m_content->setLocalPosition(m_content->localPosition() + step * travelToMotion);
}

void ScrollView::shiftContent(Vec2 motion) {
    const Vec2 step = motion * travelToMotion;
    // Both remembered travels shift along, so the next onDrag continues from the new place and the
    // late update doesn't take the jump for speed.
    m_dragStartTravel += step;
    m_lastTravel += step;
    setTravel(travel() + step);
}

Vec2 ScrollView::clamped(Vec2 travel) const {
    const Vec2 limit = range();
    return {std::clamp(travel.x, 0.0F, limit.x), std::clamp(travel.y, 0.0F, limit.y)};
}

float ScrollView::horizontalPosition() const {
    return range().x > 0 ? travel().x / range().x : 0;
}

float ScrollView::verticalPosition() const {
    // Travel counts from the top and the position from the bottom: 150 of 600 gives 0.75. Content
    // that fits reports 1.
    return range().y > 0 ? 1 - travel().y / range().y : 1;
}

void ScrollView::setHorizontalPosition(float position) {
    // The range depends on the content's size, which a pending layout may still change.
    LayoutRule::applyAll();
    setTravel({position * range().x, travel().y});
    velocity.x = 0;
}

void ScrollView::setVerticalPosition(float position) {
    LayoutRule::applyAll();
    setTravel({travel().x, (1 - position) * range().y});
    velocity.y = 0;
}

void ScrollView::onBeginDrag(const PointerEvent& event) {
    m_dragging = true;
    m_dragStartPointer = object()->worldToLocal(event.worldPosition);
    m_dragStartTravel = m_lastTravel = travel();
    stopMovement();
}

void ScrollView::onDrag(const PointerEvent& event) {
    if (!m_dragging)
        return;
    // Measured from the start of the drag, not from the last event, so the softened overshoot
    // doesn't build up and the content returns with the pointer.
    const Vec2 pull = (object()->worldToLocal(event.worldPosition) - m_dragStartPointer) * freeAxes();
    const Vec2 wanted = m_dragStartTravel + pull * travelToMotion;
    const Vec2 overshoot = (wanted - clamped(wanted)) * freeAxes();
    setTravel(wanted - overshoot +
              Vec2{rubber(overshoot.x, object()->width()), rubber(overshoot.y, object()->height())});
}

void ScrollView::onEndDrag(const PointerEvent& /*event*/) {
    m_dragging = false;
}

void ScrollView::onWheel(float notches) {
    const Vec2 axis = vertical ? Vec2{0, 1} : freeAxes();
    // A speed that decays at the rate of friction covers speed / friction in all, so one notch
    // starts at 595 and travels close to 170.
    velocity -= axis * travelToMotion * (notches * wheelStep * friction);
}

void ScrollView::onDisable() {
    m_dragging = false;
    stopMovement();
}

void ScrollView::coast(float seconds) {
    Vec2 next = travel() + velocity * travelToMotion * freeAxes() * seconds;
    const Vec2 overshoot = (next - clamped(next)) * freeAxes();
    // Past the end the speed dies at 28 a second instead of 3.5, so momentum can't fight the
    // spring for long.
    const auto decay = [&](float past) { return std::exp(-(past != 0 ? 2 * springBack : friction) * seconds); };
    velocity = velocity * Vec2{decay(overshoot.x), decay(overshoot.y)};
    if (velocity.length() < restingSpeed)
        stopMovement();
    // Less than half a unit snaps to the end. Otherwise a share goes each frame: at 60 frames a
    // second, 100 past the end becomes about 79.
    next -= overshoot.length() < 0.5F ? overshoot : overshoot * (1 - std::exp(-springBack * seconds));
    setTravel(next);
}

void ScrollView::onLateUpdate() {
    const float seconds = Clock::deltaTime();
    // Ends a drag whose onEndDrag never came, so the content doesn't hang past its end.
    if (m_dragging && !Input::isPointerHeld())
        m_dragging = false;
    if (!m_dragging)
        coast(seconds);
    else if (seconds > 0)
        velocity = mix(velocity, (travel() - m_lastTravel) * travelToMotion / seconds, seconds * 20);
    if (const Vec2 now = travel(); std::exchange(m_lastTravel, now) != now)
        scrolled(Vec2{horizontalPosition(), verticalPosition()});
}

} // namespace tindral
