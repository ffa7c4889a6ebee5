#pragma once

#include "base/Event.h"
#include "engine/input/Pointer.h"

namespace tindral {

/// What the window reports; the next frame acts on it.
struct RawInput {
    enum class Kind { Press, Move, Release, Wheel, KeyDown, KeyUp };

    Kind kind;
    Vec2 screenPosition;
    float notches = 0;
    std::string key;
};

/// The pointer and the keyboard. Keys go by names such as "A", "1", "F5", "Space", "Left" and "Escape".
class Input {
public:
    /// Whether it happened in this frame.
    static bool wasKeyPressed(std::string_view key);
    static bool wasPointerPressed();
    static bool wasPointerReleased();

    static bool isKeyHeld(std::string_view key);
    static bool isPointerHeld();
    /// On the screen.
    static Vec2 pointerPosition();

    /// A second click within this time and distance of a click, in seconds and screen units, is its double click: one
    /// that lands on another control than the first, which the first uncovered, lands on nothing.
    static double doubleClickSeconds();
    static float doubleClickDistance();

    /// The frontmost hit target at a screen point.
    static Ref<SceneObject> hitTest(Vec2 screenPosition);

    /// The object that was pressed last, unless code has chosen another since.
    static Ref<SceneObject> selected();
    static void select(const Ref<SceneObject>& object);

    /// Gives the rest of the present drag to another object, for which it begins now.
    static void handDragTo(const Ref<SceneObject>& object);

    static void report(RawInput input);
    static void dispatch();
};

} // namespace tindral
