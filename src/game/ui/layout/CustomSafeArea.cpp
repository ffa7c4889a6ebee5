/*
 * Turns the screen's safe area into anchors for the object, as fractions of the screen size.
 * Refresh runs on waking and in each frame, and goes on to ApplySafeArea only when the area or the
 * screen differs from the last one used.
 */
#include "game/ui/layout/CustomSafeArea.h"

#include "base/Log.h"
#include "engine/app/Screen.h"
#include "engine/scene/Binder.h"

namespace quorvel {

REGISTER_COMPONENT(CustomSafeArea);

void CustomSafeArea::bind(Binder& scene) {
    scene.field("conformX", ConformX);
    scene.field("conformY", ConformY);
    scene.field("logging", Logging);
}

void CustomSafeArea::Refresh() {
    const Bounds area = GetSafeArea();
    // LastSafeArea starts empty and so equals no area, which makes the first call apply one.
    if (area == LastSafeArea && Screen::size() == LastScreenSize)
        return;
    LastScreenSize = Screen::size();
    ApplySafeArea(area);
}

Bounds CustomSafeArea::GetSafeArea() {
    const auto [min, max] = Screen::safeArea();
    const Vec2 screen = Screen::size();
    return {{std::max(min.x, 0.0F), std::max(min.y, 0.0F)}, {std::min(max.x, screen.x), std::min(max.y, screen.y)}};
}

// On a 1000 by 2000 screen, an area from y = 50 to 1900 gets min.y = 2000 - 1900 = 100, so the
// bottom margin matches the top one.
void CustomSafeArea::ApplySafeArea(Bounds area) {
    // Stored before the changes below, because Refresh compares it with an unaltered area.
    LastSafeArea = area;
    const Vec2 screen = Screen::size();
    auto& [min, max] = area;
    if (!ConformX) {
        min.x = 0;
        max.x = screen.x;
    }
    if (!ConformY) {
        min.y = 0;
        max.y = screen.y;
    }
    // The notch is at the top of an upright screen and at the left of one that lies.
    if (screen.x < screen.y)
        min.y = screen.y - max.y;
    else
        max.x = screen.x - min.x;

    // A screen without extent would mean a division by zero.
    if (screen.x > 0 && screen.y > 0 && std::min({min.x, min.y, max.x, max.y}) >= 0) {
        object()->setAnchors({min.x / screen.x, min.y / screen.y}, {max.x / screen.x, max.y / screen.y});
        object()->setOffsets({}, {});
    }
    if (Logging)
        Log::info(fmt::format("New safe area applied to {}: x={}, y={}, w={}, h={} on full extents w={}, h={}",
                              object()->name(), min.x, min.y, area.size().x, area.size().y, screen.x, screen.y));
}

} // namespace quorvel
