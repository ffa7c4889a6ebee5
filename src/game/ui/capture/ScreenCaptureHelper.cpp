/*
 * Turns an object's world bounds into a screen rectangle and captures that part at the end of the
 * frame.
 */
#include "game/ui/capture/ScreenCaptureHelper.h"

#include "base/Log.h"
#include "engine/app/Screen.h"

namespace quorvel {

Bounds ScreenCaptureHelper::visibleArea(const SceneObject& object) {
    const auto onScreen = [screen = Screen::size()](Vec2 world) {
        const Vec2 point = Screen::worldToScreen(world);
        // On a screen 1920 wide, x = -50 becomes 0 and x = 2000 becomes 1920.
        return Vec2{std::clamp(point.x, 0.0F, screen.x), std::clamp(point.y, 0.0F, screen.y)};
    };
    const Bounds world = object.worldBounds();
    return {onScreen(world.min), onScreen(world.max)};
}

Routine ScreenCaptureHelper::CaptureSection(Ref<SceneObject> target, Action<Sprite> callback) {
    if (target)
        co_await endOfFrame();
    // Asked after the wait, since the target may go meanwhile; the callback is answered either
    // way.
    if (!target) {
        Log::warning("Target object is not assigned!");
        callback({});
        co_return;
    }
    const Sprite picture = Screen::capture(visibleArea(*target));
    Log::info("Screen section captured to sprite.");
    callback(picture);
}

} // namespace quorvel
