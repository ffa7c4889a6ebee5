#include "base/Random.h"
#include "driver/Command.h"
#include "driver/Places.h"
#include "driver/qt/Window.h"
#include "engine/ui/ScrollView.h"

namespace drive {

using namespace tindral;

namespace {

/// Faults of a list tend to wait for its later drags, so each list's first gestures include this many drags, as far
/// as its count allows.
constexpr int leastDrags = 4;
/// Of the way from where a drag begins to the list's edge.
constexpr float shortestPull = 0.4F;
constexpr float longestPull = 0.95F;
constexpr int mostNotches = 4;
/// Long enough for a flick's momentum to carry the list on, and for the next gesture to begin while it still moves.
constexpr int longestPauseFrames = 30;

enum class Gesture { Drag, Flick, Wheel };

constexpr std::array gestureNames{"drag", "flick", "wheel"};

/// A drag and a flick both take hold of the list; a wheel only pushes it.
bool takesHold(Gesture gesture) {
    return gesture != Gesture::Wheel;
}

struct List {
    Ref<SceneObject> viewport;
    std::string path;
};

/// The scroll views that the pointer can reach, in drawing order.
std::vector<List> listsInSight() {
    const Sight sight;
    std::vector<List> lists;
    for (std::size_t index = 0; index < sight.elements().size(); ++index)
        if (const Element& element = sight[index];
            element.object && element.object->component<ScrollView>() && sight.freePoint(index))
            lists.push_back({element.object, element.object->path()});
    return lists;
}

/// Where the list can be taken hold of now, if it is still on screen and uncovered.
std::optional<std::pair<Vec2, Bounds>> holdOf(const List& list) {
    if (!list.viewport)
        return std::nullopt;
    const Sight sight;
    for (std::size_t index = 0; index < sight.elements().size(); ++index)
        if (sight[index].object == list.viewport)
            if (const auto point = sight.freePoint(index))
                return std::pair{*point, sight[index].area};
    return std::nullopt;
}

int gestureCount() {
    static int count = 0;
    return ++count;
}

/// The offset of a drag or flick along the axis that the list scrolls, within the list, or for a wheel its notches (up
/// is positive) as the y.
Vec2 reachOf(Gesture gesture, const ScrollView& view, Vec2 start, Bounds area, float direction, Random& dice) {
    if (gesture == Gesture::Wheel)
        return {0, direction * static_cast<float>(dice.range(1, mostNotches + 1))};
    const bool across = view.horizontal && (!view.vertical || dice.value() < 0.5F);
    const Vec2 room = direction > 0 ? area.max - start : start - area.min;
    const float share = dice.range(shortestPull, longestPull) * direction;
    return across ? Vec2{room.x * share, 0} : Vec2{0, room.y * share};
}

void perform(Driver& driver, Gesture gesture, Vec2 point, Vec2 reach, Random& dice) {
    if (gesture == Gesture::Wheel) {
        driver.moveTo(point);
        window::sendWheel(point, reach.y);
        driver.step();
        return;
    }
    driver.press(point);
    if (gesture == Gesture::Flick) {
        driver.glideTo(point + reach, dice.range(0.05F, 0.12F));
    } else {
        driver.glideTo(point + reach, dice.range(0.2F, 0.6F));
        // At rest before it lets go, so that the list stops where the finger stopped.
        driver.seconds(0.3);
    }
    driver.release();
}

/// A seeded mix in turns of direction, with enough drags and flicks left for the least that a list is given.
void scrollList(Driver& driver, const List& list, int count, Random& dice) {
    const int dragsWanted = std::min(count, leastDrags);
    int drags = 0;
    float direction = dice.value() < 0.5F ? 1.0F : -1.0F;
    for (int made = 0; made < count; ++made, direction = -direction) {
        const auto hold = holdOf(list);
        const auto view = list.viewport ? list.viewport->component<ScrollView>() : nullptr;
        if (!hold || !view) {
            fmt::print("scroll: {} is gone after {} gestures\n", list.path, made);
            return;
        }
        const bool mustHold = dragsWanted - drags >= count - made;
        const auto gesture = static_cast<Gesture>(dice.range(0, mustHold ? 2 : 3));
        drags += takesHold(gesture) ? 1 : 0;
        const Vec2 reach = reachOf(gesture, *view, hold->first, hold->second, direction, dice);
        PlaceLog::get().note(Sight());
        fmt::print("scroll {}: {} {} {:.0f},{:.0f}\n", gestureCount(),
                   gestureNames.at(static_cast<std::size_t>(gesture)), list.path, reach.x, reach.y);
        std::fflush(stdout);
        perform(driver, gesture, hold->first, reach, dice);
        driver.frames(dice.range(0, longestPauseFrames));
    }
}

} // namespace

DRIVER_COMMAND(ScrollLists, "scroll-lists N [SEED]",
               "give every list on screen N gestures, drags, flicks and wheel turns in turns of direction, at least "
               "four of them drags or flicks where N allows; each is printed") {
    const int count = arguments.count();
    Random dice(arguments.empty() ? driver.options().seed : static_cast<std::uint32_t>(arguments.count()));
    const std::vector<List> lists = listsInSight();
    if (lists.empty())
        fmt::print("scroll: no list on screen\n");
    for (const List& list : lists)
        scrollList(driver, list, count, dice);
}

} // namespace drive
