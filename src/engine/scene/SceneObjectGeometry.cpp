/*
 * Converts between the ways of stating a rectangle: size and pivot, anchors and offsets, anchored
 * position and size delta, local and world position. Visual holds the frame, anchors and pivot,
 * and the other values are computed from them at each call. Apart from the world position, setters
 * of size and position work out a lower left corner and a size and pass both to Visual::place.
 */
#include "engine/qt/Visual.h"
#include "engine/scene/SceneObject.h"

namespace tindral {

// Visual::frame() and the values below are measured from the lower left corner of the parent's rectangle.

Vec2 SceneObject::size() const {
    return m_visual->size();
}

void SceneObject::setSize(Vec2 size) {
    const Bounds frame = m_visual->frame();
    // The corner moves by the pivot's share of the change. A width of 100 starting at 20, cut to
    // 60 with pivot 0.5, starts at 20 + 40 * 0.5 = 40, and its middle stays at 70.
    m_visual->place(frame.min + (frame.size() - size) * pivot(), size);
}

Bounds SceneObject::localBounds() const {
    // The pivot is the origin: width 100 with pivot 0.25 spans -25 to 75.
    const Vec2 min = -(size() * pivot());
    return {min, min + size()};
}

Vec2 SceneObject::pivot() const {
    return m_visual->pivot();
}

void SceneObject::setPivot(Vec2 pivot) {
    if (pivot == this->pivot())
        return;
    // Read with the old pivot and written back with the new. With both anchors at one point, going
    // from pivot 0 to 0.5 at width 100 shifts the rectangle 50 to the left.
    const Vec2 position = anchoredPosition();
    m_visual->setPivot(pivot);
    setAnchoredPosition(position);
}

Vec2 SceneObject::anchorMin() const {
    return m_visual->anchors().min;
}

Vec2 SceneObject::anchorMax() const {
    return m_visual->anchors().max;
}

Bounds SceneObject::anchorBounds() const {
    return {anchorMin() * m_visual->parentSize(), anchorMax() * m_visual->parentSize()};
}

void SceneObject::setAnchors(Vec2 min, Vec2 max) {
    if (Bounds{min, max} == m_visual->anchors())
        return;
    // Taken against the old anchors and applied to the new: moving both from 0 to 0.5 in a parent
    // 400 wide shifts the rectangle 200 to the right.
    const Bounds kept = offsets();
    m_visual->setAnchors({min, max});
    setOffsets(kept.min, kept.max);
}

Vec2 SceneObject::anchoredPosition() const {
    const Bounds corners = offsets();
    return corners.min + corners.size() * pivot();
}

void SceneObject::setAnchoredPosition(Vec2 position) {
    // The inverse of anchoredPosition, whose lower left offset is the position less the pivot's
    // share of the size delta.
    m_visual->place(anchorBounds().min + position - sizeDelta() * pivot(), size());
}

Vec2 SceneObject::sizeDelta() const {
    return size() - anchorBounds().size();
}

void SceneObject::setSizeDelta(Vec2 delta) {
    setSize(anchorBounds().size() + delta);
}

Bounds SceneObject::offsets() const {
    const Bounds frame = m_visual->frame();
    const Bounds anchors = anchorBounds();
    return {frame.min - anchors.min, frame.max - anchors.max};
}

void SceneObject::setOffsets(Vec2 min, Vec2 max) {
    const Bounds anchors = anchorBounds();
    // With anchors 300 apart, offsets of 10 and -20 give a width of 300 - 20 - 10 = 270.
    m_visual->place(anchors.min + min, anchors.size() + max - min);
}

Vec2 SceneObject::localPosition() const {
    return m_visual->frame().min + size() * pivot() - m_visual->parentOrigin();
}

void SceneObject::setLocalPosition(Vec2 position) {
    m_visual->place(m_visual->parentOrigin() + position - size() * pivot(), size());
}

Vec2 SceneObject::worldPosition() const {
    return localToWorld({});
}

void SceneObject::setWorldPosition(Vec2 position) {
    m_visual->movePivotTo(position);
}

float SceneObject::rotation() const {
    // Qt's angles grow clockwise, hence the changed sign. Subtracting from 0 gives 0 for an
    // unrotated item, where negation would give -0.
    return 0 - static_cast<float>(m_visual->item().rotation());
}

void SceneObject::setRotation(float degrees) {
    m_visual->item().setRotation(std::isfinite(degrees) ? -degrees : 0);
}

Vec2 SceneObject::scale() const {
    return m_visual->scale();
}

void SceneObject::setScale(Vec2 scale) {
    m_visual->setScale(scale);
}

Vec2 SceneObject::localToWorld(Vec2 local) const {
    return m_visual->localToWorld(local);
}

Vec2 SceneObject::worldToLocal(Vec2 world) const {
    return m_visual->worldToLocal(world);
}

std::array<Vec2, 4> SceneObject::worldCorners() const {
    const auto [min, max] = localBounds();
    return {localToWorld(min), localToWorld({min.x, max.y}), localToWorld(max), localToWorld({max.x, min.y})};
}

Bounds SceneObject::worldBounds() const {
    // Under rotation any corner may be the outermost, so all four are compared on both axes.
    const auto corners = worldCorners();
    const auto [left, right] = std::ranges::minmax(corners, {}, &Vec2::x);
    const auto [bottom, top] = std::ranges::minmax(corners, {}, &Vec2::y);
    return {{left.x, bottom.y}, {right.x, top.y}};
}

} // namespace tindral
