#include "base/Random.h"
#include "driver/Command.h"
#include "driver/Places.h"
#include "engine/app/Screen.h"

#include <algorithm>
#include <array>

namespace drive {

using namespace tindral;

namespace {

constexpr float strayShare = 0.1F;
constexpr float dragShare = 0.25F;
constexpr float longestDrag = 600;
constexpr int longestPauseFrames = 40;
/// Exploring spends its frames on new controls rather than on watching.
constexpr int longestExploringPauseFrames = 12;
/// A share of the drags while exploring, whose actions are few and best spent on taps.
constexpr float exploringDragShare = 0.15F;
/// The weight of a control that waits while something else on screen is untried.
constexpr double waitingWayOut = 0.05;

/// The random actions so far, and how often each control was the target, so that those not yet tried come first.
struct Walk {
    int actions = 0;
    std::map<std::string, int> taps;
};

Walk& walk() {
    static Walk walk;
    return walk;
}

Vec2 pointIn(Bounds area, Random& dice) {
    return area.min + area.size() * Vec2{dice.range(0.1F, 0.9F), dice.range(0.1F, 0.9F)};
}

/// The controls that only leave a dialog or popup, by the last name of their path.
bool isWayOut(std::string_view path) {
    static constexpr std::array<std::string_view, 5> waysOut{"Close", "CloseViewer", "Cancel", "Back", "Outside"};
    const std::size_t slash = path.rfind('/');
    return std::ranges::find(waysOut, path.substr(slash == std::string_view::npos ? 0 : slash + 1)) != waysOut.end();
}

/// One that has been the target fewer times is likelier, so that a walk reaches the buttons that lead on before it
/// taps the same ones again. A way out, and a control that holds others (such as a dialog's backdrop), wait while
/// anything else on screen is untried, or a dialog's few actions would often end at its close before its buttons.
std::size_t chooseTarget(const Sight& sight, const std::vector<std::size_t>& targets, Random& dice) {
    std::vector<std::string> paths;
    for (const std::size_t index : targets)
        paths.push_back(sight[index].object->path());
    std::vector<bool> waiting;
    bool untried = false;
    for (const std::string& path : paths) {
        const bool holds = std::ranges::any_of(paths, [&](const std::string& other) {
            return other.size() > path.size() && other.starts_with(path) && other[path.size()] == '/';
        });
        waiting.push_back(holds || isWayOut(path));
        untried = untried || (walk().taps[path] == 0 && !waiting.back());
    }
    std::vector<double> weights;
    double total = 0;
    for (std::size_t place = 0; place < paths.size(); ++place) {
        const int taps = walk().taps[paths[place]];
        weights.push_back((untried && waiting[place] ? waitingWayOut : 1.0) / ((1.0 + taps) * (1.0 + taps)));
        total += weights.back();
    }
    double roll = dice.value() * total;
    for (std::size_t place = 0; place < targets.size(); ++place)
        if ((roll -= weights[place]) < 0)
            return targets[place];
    return targets.back();
}

/// Where an action begins, and the path of what it aims at, if anything.
struct Aim {
    Vec2 point;
    std::string path;
};

/// Mostly on something that takes the pointer, and now and then anywhere.
Aim chooseAim(Random& dice, bool exploring) {
    const Sight sight;
    ++walk().actions;
    PlaceLog::get().note(sight);
    std::vector<std::size_t> targets;
    for (std::size_t index = 0; index < sight.elements().size(); ++index)
        if (sight[index].object && sight[index].object->isHitTarget() && sight.freePoint(index))
            targets.push_back(index);
    if (targets.empty() || dice.value() < strayShare)
        return {pointIn({{}, Screen::canvasSize()}, dice), ""};
    const Element& target = sight[exploring ? chooseTarget(sight, targets, dice)
                                            : targets.at(dice.range(0, static_cast<int>(targets.size())))];
    std::string path = target.object->path();
    ++walk().taps[path];
    return {pointIn(target.area, dice), std::move(path)};
}

/// Each action is printed before it is made, for the steps that led to a fault.
void playRandomly(Driver& driver, Arguments& arguments, bool exploring) {
    const int count = arguments.count();
    Random dice(arguments.empty() ? driver.options().seed : arguments.count());
    for (int action = 0; action < count; ++action) {
        const Aim aim = chooseAim(dice, exploring);
        const std::string target = aim.path.empty() ? "" : " " + aim.path;
        if (dice.value() < (exploring ? exploringDragShare : dragShare)) {
            const Vec2 end = aim.point + pointIn({{-longestDrag, -longestDrag}, {longestDrag, longestDrag}}, dice);
            fmt::print("monkey {}: drag {:.0f},{:.0f} to {:.0f},{:.0f}{}\n", walk().actions, aim.point.x, aim.point.y,
                       end.x, end.y, target);
            std::fflush(stdout);
            driver.press(aim.point);
            driver.glideTo(end, dice.range(0.05F, 0.4F));
        } else {
            fmt::print("monkey {}: {:.0f},{:.0f}{}\n", walk().actions, aim.point.x, aim.point.y, target);
            std::fflush(stdout);
            driver.press(aim.point);
        }
        driver.release();
        driver.frames(dice.range(0, exploring ? longestExploringPauseFrames : longestPauseFrames));
    }
}

} // namespace

DRIVER_COMMAND(Monkey, "monkey N [SEED]", "N random taps and drags on what is visible") {
    playRandomly(driver, arguments, false);
}

DRIVER_COMMAND(Explore, "explore N [SEED]",
               "as monkey, but a control is the likelier the fewer times it was the target before, in this run") {
    playRandomly(driver, arguments, true);
}

DRIVER_COMMAND(
    Places, "places",
    "print the screens and dialogs that random actions, routes and scrolling have met so far, and how often") {
    std::string text;
    for (const auto& [name, looks] : PlaceLog::get().met())
        text += fmt::format(" {} {}", name, looks);
    fmt::print("places after {} actions:{}\n", walk().actions, text);
}

} // namespace drive
