#pragma once

#include "engine/scene/SceneObject.h"

namespace tindral {

struct PointerEvent {
    Vec2 screenPosition;
    Vec2 worldPosition;
    /// Where the press began, on the screen.
    Vec2 pressPosition;
    /// Since the last event, on the screen.
    Vec2 delta;
    /// What the press landed on.
    Ref<SceneObject> target;
};

// A component takes the pointer by also deriving from these. An event goes to the hit object, or to its nearest
// ancestor that has such a component, and stays with that one until the release.

class PressListener {
public:
    virtual void onPointerDown(const PointerEvent& /*event*/) {}
    /// Also when an enclosing object takes the press over as a drag.
    virtual void onPointerUp(const PointerEvent& /*event*/) {}
    /// A release over the pressed object with no drag before it.
    virtual void onClick(const PointerEvent& /*event*/) {}
    virtual void onHover(bool /*inside*/) {}

protected:
    ~PressListener() = default;
};

class DragListener {
public:
    virtual void onBeginDrag(const PointerEvent& /*event*/) {}
    virtual void onDrag(const PointerEvent& /*event*/) {}
    virtual void onEndDrag(const PointerEvent& /*event*/) {}
    /// How far the pointer must travel, in canvas units, before a press is a drag.
    virtual float dragThreshold() const { return 12; }

protected:
    ~DragListener() = default;
};

class WheelListener {
public:
    /// Positive away from the user.
    virtual void onWheel(float notches) = 0;

protected:
    ~WheelListener() = default;
};

} // namespace tindral
