/*
 * Converts the places of elements in the row into normalized scroll positions and moves the scroll
 * view there, at once or over several frames. All movement shares one counter: a new glide or a
 * direct jump raises it, and a running glide stops when it sees that the number is no longer its
 * own.
 */
#include "game/home/carousel/CarouselScroller.h"

#include "base/Clock.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <numeric>

namespace quorvel {

REGISTER_COMPONENT(CarouselScroller);

void CarouselScroller::bind(Binder& scene) {
    scene.field("m_scrollRect", m_scrollRect);
    scene.field("scrollDuration", scrollDuration);
    scene.field("m_margin", m_margin);
}

CarouselScroller::Span CarouselScroller::spanOf(const SceneObject& element) const {
    LayoutRule::applyAll();
    const float range = m_scrollRect->range().x;
    // The row fits into the viewport, so there is nothing to scroll and no range to divide by.
    if (range <= 0)
        return {};
    const float left = element.localPosition().x + element.localBounds().min.x -
                       m_scrollRect->content()->localBounds().min.x - m_margin;
    // With a range of 1000, left at 600, a viewport of 800, an element of 300 and no margin, spare
    // is 500 and the span runs from 0.1 to 0.6.
    const float spare = m_scrollRect->viewport()->width() - element.width() - 2 * m_margin;
    return {(left - spare) / range, left / range};
}

Task CarouselScroller::glideTo(float position, Elements keepInView) {
    for (const Ref<SceneObject>& element : keepInView) {
        const Span span = spanOf(*element);
        // For an element wider than the space available, atRightEdge exceeds atLeftEdge. The min
        // comes last, so the left edge wins.
        position = std::min(std::max(position, span.atRightEdge), span.atLeftEdge);
    }
    return startRoutine(glide(clamp01(position)));
}

Task CarouselScroller::ScrollToItemAnimated(const Ref<SceneObject>& element) {
    return glideTo(spanOf(*element).atLeftEdge);
}

Routine CarouselScroller::ScrollToTargetElement(Ref<SceneObject> targetElement) {
    constexpr double settleMs = 100;
    co_await delay(settleMs);
    if (!targetElement)
        co_return;
    // Measured after the wait, so that layout changes made in the meantime count.
    const Span span = spanOf(*targetElement);
    SetPositionOfScroller(clamp01(std::midpoint(span.atRightEdge, span.atLeftEdge)));
}

void CarouselScroller::SetPositionOfScroller(float normalizedPosition) {
    ++m_latestGlide;
    m_scrollRect->setHorizontalPosition(normalizedPosition);
}

void CarouselScroller::setLocked(bool locked) {
    m_scrollRect->horizontal = !locked;
    m_scrollRect->stopMovement();
}

Routine CarouselScroller::glide(float target) {
    const int self = ++m_latestGlide;
    const float start = m_scrollRect->horizontalPosition();
    for (float elapsed = 0; elapsed < scrollDuration;) {
        co_await nextFrame();
        // A drag ends the glide only while the row is unlocked; under setLocked the glide runs on.
        if (self != m_latestGlide || (m_scrollRect->horizontal && m_scrollRect->isDragging()))
            co_return;
        elapsed += Clock::deltaTime();
        m_scrollRect->setHorizontalPosition(mix(start, target, smoothStep(elapsed / scrollDuration)));
    }
}

} // namespace quorvel
