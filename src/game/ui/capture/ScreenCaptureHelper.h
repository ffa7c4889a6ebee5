#pragma once

#include "base/Task.h"
#include "engine/assets/Sprite.h"
#include "engine/scene/SceneObject.h"

namespace quorvel {

/// Photographs the part of the screen that an object covers.
struct ScreenCaptureHelper {
    /// Answers at the end of the frame; without a target, with an empty sprite.
    static Routine CaptureSection(Ref<SceneObject> target, Action<Sprite> callback);

    /// The object's rectangle in screen pixels, cut to the screen.
    static Bounds visibleArea(const SceneObject& object);
};

} // namespace quorvel
