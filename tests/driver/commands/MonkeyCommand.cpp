#include "base/Random.h"
#include "driver/Command.h"
#include "engine/app/Screen.h"

#include <regex>

namespace drive {

using namespace tindral;

namespace {

constexpr float strayShare = 0.1F;
constexpr float dragShare = 0.25F;
constexpr float longestDrag = 600;
constexpr int longestPauseFrames = 40;

/// The random actions so far, and the screens, tabs, dialogs, popups and overlays that they met, with the number of
/// actions before which each was on screen. A long run tells by them where its random walk went.
struct Walk {
    int actions = 0;
    std::map<std::string, int> places;
};

Walk& walk() {
    static Walk walk;
    return walk;
}

bool isPlace(const std::string& name) {
    static const std::regex place("[A-Z][A-Za-z0-9]*(Screen|Tab|Dialog[A-Za-z0-9]*|Popup[A-Za-z0-9]*|Overlay|Page)");
    static const std::set<std::string> parts{"NavigationTab", "TabPage"};
    return std::regex_match(name, place) && !parts.contains(name);
}

void notePlaces(const Sight& sight) {
    std::set<std::string> shown;
    for (const Element& element : sight.elements())
        if (isPlace(element.name))
            shown.insert(element.name);
    ++walk().actions;
    for (const std::string& name : shown)
        ++walk().places[name];
}

Vec2 pointIn(Bounds area, Random& dice) {
    return area.min + area.size() * Vec2{dice.range(0.1F, 0.9F), dice.range(0.1F, 0.9F)};
}

/// Mostly on something that takes the pointer, and now and then anywhere.
Vec2 choosePoint(Random& dice) {
    const Sight sight;
    notePlaces(sight);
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

DRIVER_COMMAND(Places, "places", "print the screens and dialogs that random actions have met so far, and how often") {
    std::string text;
    for (const auto& [name, actions] : walk().places)
        text += fmt::format(" {} {}", name, actions);
    fmt::print("places after {} actions:{}\n", walk().actions, text);
}

} // namespace drive
