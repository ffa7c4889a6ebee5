/*
 * Compares the areas of elements on screen and fails with the measured coordinates. The order
 * check looks again until it holds or its time is up, while the overlap check judges a single
 * frame. In both, a target that is not on screen is a failure, not a pass.
 */
#include "driver/Command.h"

namespace drive {

namespace {

/// Expectations allow for a list that is still coming to rest.
constexpr double settleSeconds = 5;

/// Half a unit of touching is not meeting, as with rows laid edge to edge.
bool meet(const tindral::Bounds& one, const tindral::Bounds& other) {
    constexpr float touch = 0.5F;
    // The overlap must exceed the tolerance on both axes. Rows at y 0 to 40 and 40 to 80 do not
    // meet, since 40.5 is not below 40; were the second to begin at 39, they would, given an
    // overlap in x.
    return one.min.x + touch < other.max.x && other.min.x + touch < one.max.x && one.min.y + touch < other.max.y &&
           other.min.y + touch < one.max.y;
}

} // namespace

DRIVER_COMMAND(ExpectAbove, "expect-above UPPER LOWER",
               "UPPER ends on screen where LOWER begins or higher, within 5 s") {
    const std::string upper = arguments.word();
    const std::string lower = arguments.word();
    // Holds the reason of the latest failed look, which replaces the general message of the wait
    // when time runs out.
    std::string last;
    const auto ordered = [&] {
        // Taken anew at each look, since a list may have moved since the last one.
        const Sight sight;
        const auto above = sight.find(upper);
        const auto below = sight.find(lower);
        if (above.empty() || below.empty()) {
            last = (above.empty() ? upper : lower) + " is not on screen";
            return false;
        }
        const tindral::Bounds top = sight[above.front()].area;
        const tindral::Bounds bottom = sight[below.front()].area;
        last = fmt::format("{} ends at {:g}, below where {} begins at {:g}", upper, top.max.y, lower, bottom.min.y);
        // Y grows downwards. With LOWER beginning at 200, an UPPER that ends at 200.4 passes and
        // one at 200.6 does not.
        return top.max.y <= bottom.min.y + 0.5F;
    };
    try {
        driver.waitUntil(ordered, upper + " above " + lower, settleSeconds);
    } catch (const Failure&) {
        throw Failure(last);
    }
}

DRIVER_COMMAND(ExpectApart, "expect-apart ONE OTHER",
               "ONE shares no part of the screen with any OTHER, in this frame: wait for both to come to rest first") {
    const std::string one = arguments.word();
    const std::string other = arguments.word();
    const Sight sight;
    const auto first = sight.find(one);
    const auto others = sight.find(other);
    if (first.empty() || others.empty())
        throw Failure((first.empty() ? one : other) + " is not on screen");
    const tindral::Bounds area = sight[first.front()].area;
    // Each match of OTHER is tested, but only the first of ONE. The two must name different
    // elements, as one found under both names would meet itself.
    for (const std::size_t index : others) {
        const tindral::Bounds met = sight[index].area;
        if (meet(area, met))
            throw Failure(fmt::format("{} [{:g},{:g} {:g}x{:g}] meets {} [{:g},{:g} {:g}x{:g}]", one, area.min.x,
                                      area.min.y, area.size().x, area.size().y, sight[index].name, met.min.x, met.min.y,
                                      met.size().x, met.size().y));
    }
}

} // namespace drive
