/*
 * Writes a plain-text account of the window to the file that an environment variable names, at
 * most once a second. A walk down the tree of items from the canvas gathers the names of places,
 * such as screens and dialogs, and the rectangles of objects that a press would reach.
 * `afterFrame` limits the rate and starts the write, while `placesOnScreen` does the same walk for
 * the names alone. Everything works on the live items of the window, so the host must already have
 * one.
 */
#include "engine/app/Beacon.h"

#include "base/Clock.h"
#include "engine/input/Input.h"
#include "engine/qt/QtHost.h"
#include "engine/qt/Visual.h"
#include "engine/scene/SceneObject.h"
#include "files/KeptFile.h"

#include <QQuickWindow>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fmt/format.h>
#include <regex>
#include <set>

namespace tindral::beacon {

namespace {

constexpr auto interval = std::chrono::seconds(1);
constexpr qreal faintestOpacity = 0.02;
/// Far above what the controls of one window take to list.
constexpr std::size_t fileBound = std::size_t{1} << 20;

// The set lists a place once, in sorted order, however many objects carry its name; targets keep
// the order of the walk.
struct Lines {
    std::set<std::string> places;
    std::string targets;
    bool withTargets = true;
};

/// Whether a press at the point would reach the object or something inside it.
bool reaches(const SceneObject& object, QPointF point) {
    const QQuickWindow& window = QtHost::get().window();
    // Items measure y downwards from the top and the hit test measures it upwards from the bottom:
    // in a window 720 high, y 100 becomes 620.
    const Ref<SceneObject> hit =
        Input::hitTest({static_cast<float>(point.x()), static_cast<float>(window.height() - point.y())});
    return hit && (hit.get() == &object || hit->isInside(object));
}

// `clip` is in scene coordinates, and `opacity` is the product of the ancestors' opacities. An
// item at 0.1 inside another at 0.1 comes to 0.01, so it is left out with its whole subtree.
void collect(const QQuickItem& item, const QRectF& clip, qreal opacity, Lines& lines) {
    opacity *= item.opacity();
    if (!item.isVisible() || item.scale() == 0 || opacity < faintestOpacity)
        return;
    const QRectF area = item.mapRectToScene({0, 0, item.width(), item.height()}) & clip;
    // Only a clipping item hides children that lie outside it. Without clipping the walk goes on,
    // since a child may show where its parent has no area.
    if (item.clip() && area.isEmpty())
        return;
    if (const Visual* visual = Visual::of(&item); visual && visual->object() && !area.isEmpty()) {
        const SceneObject& object = *visual->object();
        if (isPlaceName(object.name()))
            lines.places.insert(object.name());
        // Tests the centre of the visible part, so an object covered at that point by something
        // unrelated is not listed. The cheap checks come first because this one runs a hit test.
        if (lines.withTargets && object.isHitTarget() && reaches(object, area.center()))
            lines.targets += fmt::format("target {:.0f} {:.0f} {:.0f} {:.0f} {}\n", area.x(), area.y(), area.width(),
                                         area.height(), object.path());
    }
    for (const QQuickItem* child : item.childItems())
        collect(*child, item.clip() ? area : clip, opacity, lines);
}

Lines collectWindow(bool withTargets) {
    const QQuickWindow& window = QtHost::get().window();
    Lines lines{.withTargets = withTargets};
    collect(QtHost::get().canvas(), {0, 0, static_cast<qreal>(window.width()), static_cast<qreal>(window.height())}, 1,
            lines);
    return lines;
}

void write(const std::filesystem::path& file) {
    const Lines lines = collectWindow(true);
    std::string text = fmt::format("frame {}\n", Clock::frameCount());
    for (const std::string& place : lines.places)
        text += fmt::format("place {}\n", place);
    text += lines.targets;
    // Whole or not at all, for a reader that may come at any moment; it is for this run alone, so it waits for no disk.
    files::KeptFile(file, {.bound = fileBound}).replace(text);
}

} // namespace

// At least one capital must come before the kind: "PauseScreen" and "ShopDialogLarge" are places,
// "Screen" and "ShopScreenTitle" are not. The two names in `parts` fit the pattern but are
// excluded.
bool isPlaceName(std::string_view name) {
    // Most names are of no place; the frame loop asks of every object on screen once a second.
    constexpr std::array<std::string_view, 6> kinds{"Screen", "Tab", "Dialog", "Popup", "Overlay", "Page"};
    if (std::none_of(kinds.begin(), kinds.end(),
                     [name](std::string_view kind) { return name.find(kind) != std::string_view::npos; }))
        return false;
    static const std::regex place("[A-Z][A-Za-z0-9]*(Screen|Tab|Dialog[A-Za-z0-9]*|Popup[A-Za-z0-9]*|Overlay|Page)");
    static const std::set<std::string, std::less<>> parts{"NavigationTab", "TabPage"};
    return std::regex_match(name.begin(), name.end(), place) && !parts.contains(name);
}

// Leaves out the targets, which saves a hit test for each candidate.
std::set<std::string> placesOnScreen() {
    return collectWindow(false).places;
}

void afterFrame() {
    static const char* const file = std::getenv(variable);
    if (file == nullptr || *file == '\0')
        return;
    // Starts at the clock's zero, so the first call already writes.
    static std::chrono::steady_clock::time_point next;
    const auto now = std::chrono::steady_clock::now();
    if (now < next)
        return;
    // Counted from now rather than from the last due time, so a long stall is followed by one
    // write and not by a burst.
    next = now + interval;
    write(file);
}

} // namespace tindral::beacon
