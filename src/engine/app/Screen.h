#pragma once

#include <chrono>

#include "base/Event.h"
#include "base/Geometry.h"
#include "engine/assets/Sprite.h"

#include <filesystem>
#include <optional>

namespace tindral {

class SceneObject;

/// The window as the game sees it. Screen points are its pixels, from the lower left corner.
class Screen {
public:
    static constexpr Vec2 designSize{1920, 1080};
    static constexpr float canvasUnitsPerWorldUnit = 108;

    static Vec2 size();
    static float aspectRatio() { return size().x / size().y; }
    static bool isLandscape() { return aspectRatio() >= 1; }
    /// The design size, grown along one axis to the window's shape.
    static Vec2 canvasSize();

    static Vec2 worldToScreen(Vec2 world);
    static Vec2 screenToWorld(Vec2 screen);

    /// The part of the screen that nothing covers: the whole window unless it was set.
    static Bounds safeArea();
    static void setSafeArea(std::optional<Bounds> area);

    /// The window's size in pixels when it is first shown: as it is made, or the screen's with `--fullscreen`.
    static Vec2 firstWindowPixels();

    static void resize(int width, int height);
    /// Honoured only when the player started the game with `--fullscreen`.
    static void requestFullScreen(bool fullScreen);

    /// What a part of the screen shows now; at least one pixel.
    static Sprite capture(Bounds area);
    /// The same with nothing drawn but one object.
    static Sprite captureAlone(const SceneObject& object, Bounds area);
    static bool saveScreenshot(const std::filesystem::path& file);
    /// Whether a picture inside the window is still being read from its file, off the main thread, to be shown a frame
    /// or more later.
    static bool readingPictures();
    /// Waits in real time until no picture inside the window is being read: a run on a stepped clock then finds each
    /// picture read by the next frame, whatever the machine's speed. Gives up once `limit` has passed without a
    /// picture arriving.
    static void settlePictures(std::chrono::milliseconds limit = std::chrono::seconds(2));

    /// Also stands for a change of orientation, which a listener tells by `isLandscape`.
    static inline Event<> resized;
};

} // namespace tindral
