#include "driver/Command.h"

namespace drive {

namespace {

/// Expectations allow for a list that is still coming to rest.
constexpr double settleSeconds = 5;

} // namespace

DRIVER_COMMAND(ExpectAbove, "expect-above UPPER LOWER",
               "UPPER ends on screen where LOWER begins or higher, within 5 s") {
    const std::string upper = arguments.word();
    const std::string lower = arguments.word();
    std::string last;
    const auto ordered = [&] {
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
        return top.max.y <= bottom.min.y + 0.5F;
    };
    try {
        driver.waitUntil(ordered, upper + " above " + lower, settleSeconds);
    } catch (const Failure&) {
        throw Failure(last);
    }
}

} // namespace drive
