#include "base/Random.h"
#include "driver/Command.h"
#include "engine/app/Screen.h"

namespace drive {

using namespace tindral;

namespace {

constexpr float strayShare = 0.1F;
constexpr float dragShare = 0.25F;
constexpr float longestDrag = 600;
constexpr int longestPauseFrames = 40;

Vec2 pointIn(Bounds area, Random& dice) {
    return area.min + area.size() * Vec2{dice.range(0.1F, 0.9F), dice.range(0.1F, 0.9F)};
}

/// Mostly on something that takes the pointer, and now and then anywhere.
Vec2 choosePoint(Random& dice) {
    const Sight sight;
    std::vector<std::size_t> targets;
    for (std::size_t index = 0; index < sight.elements().size(); ++index)
        if (sight[index].object && sight[index].object->isHitTarget() && sight.freePoint(index))
            targets.push_back(index);
    if (targets.empty() || dice.value() < strayShare)
        return pointIn({{}, Screen::canvasSize()}, dice);

    const Element& target = sight[targets.at(dice.range(0, static_cast<int>(targets.size())))];
    Log::info("monkey: " + target.object->path());
    return pointIn(target.area, dice);
}

} // namespace

DRIVER_COMMAND(Monkey, "monkey N [SEED]", "N random taps and drags on what is visible") {
    const int count = arguments.count();
    Random dice(arguments.empty() ? driver.options().seed : arguments.count());
    for (int action = 0; action < count; ++action) {
        driver.press(choosePoint(dice));
        if (dice.value() < dragShare) {
            const Vec2 offset = pointIn({{-longestDrag, -longestDrag}, {longestDrag, longestDrag}}, dice);
            driver.glideTo(driver.pointer() + offset, dice.range(0.05F, 0.4F));
        }
        driver.release();
        driver.frames(dice.range(0, longestPauseFrames));
    }
}

} // namespace drive
