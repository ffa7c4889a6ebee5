#include "base/Clock.h"
#include "base/Strings.h"
#include "driver/Command.h"
#include "driver/Places.h"

#include <fmt/ranges.h>
#include <fstream>
#include <utility>

namespace drive {

using namespace tindral;

namespace {

constexpr std::string_view routeSuffix = ".route";
constexpr std::string_view unreachableFile = "unreachable.txt";
/// Long enough for what home shows when it comes back, such as a case to open, to come.
constexpr double homeNewsSeconds = 2;
/// How long a place that is on screen may take to come out from under what covers it as it opens.
constexpr double settleSeconds = 3;
/// An opening's motion goes on a little once nothing covers the place.
constexpr int restFrames = 20;

/// The routes are kept with the driver's sources; the build links them into its shared folder, so that a run finds
/// them from any folder.
std::filesystem::path routeFolder() {
    if (const char* folder = std::getenv("TINDRAL_PLACES"); folder && *folder)
        return folder;
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "share" / "places";
}

/// A place's name is also its route's file name, so that nothing else can be read by it.
bool isPlainName(std::string_view name) {
    return !name.empty() &&
           std::ranges::all_of(name, [](char c) { return std::isalnum(static_cast<unsigned char>(c)); });
}

std::vector<std::string> readLines(const std::filesystem::path& file) {
    std::ifstream stream(file);
    if (!stream)
        throw Failure(fmt::format("cannot read {}", file.string()));
    std::vector<std::string> lines;
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    return lines;
}

std::vector<std::string> routedPlaces() {
    const std::filesystem::path folder = routeFolder();
    if (!std::filesystem::is_directory(folder))
        throw Failure(fmt::format("there is no folder of routes at {}", folder.string()));
    std::vector<std::string> places;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().extension() == routeSuffix && isPlainName(entry.path().stem().string()))
            places.push_back(entry.path().stem().string());
    std::ranges::sort(places);
    return places;
}

/// "Name: why" a line, with blank lines and `#` comments between. A place that has a route as well is a mistake that
/// would hide it from the soak's count.
std::vector<std::string> unreachablePlaces() {
    const std::vector<std::string> routed = routedPlaces();
    std::vector<std::string> places;
    for (const std::string& line : readLines(routeFolder() / unreachableFile)) {
        const std::string text = strings::trim(line);
        if (text.empty() || text.starts_with('#'))
            continue;
        const std::size_t colon = text.find(':');
        const std::string name = strings::trim(text.substr(0, colon));
        if (colon == std::string::npos || !isPlainName(name) || strings::trim(text.substr(colon + 1)).empty())
            throw Failure(fmt::format("{} has '{}', not 'Name: why'", unreachableFile, text));
        if (std::ranges::binary_search(routed, name))
            throw Failure(fmt::format("{} is in {} and has a route too", name, unreachableFile));
        places.push_back(name);
    }
    std::ranges::sort(places);
    return places;
}

void printEach(const std::vector<std::string>& places) {
    for (const std::string& place : places)
        fmt::print("{}\n", place);
    std::fflush(stdout);
}

/// The home tab is up, and nothing stands over it.
bool isCleanHome(const Sight& sight) {
    const auto tab = sight.find("HomeScreen/HomeTab");
    return !tab.empty() && sight.freePoint(tab.front()) && sight.find("Popups/*").empty() &&
           sight.find("Dialogs/*").empty();
}

/// What was left open is closed, and then what waits for home to be shown again comes out and goes too, such as the
/// case of a promotion that a dialog announced, so that it cannot cover the route's first steps.
void startFromHome(Driver& driver, bool always) {
    if (!always && isCleanHome(Sight()))
        return;
    driver.run("go-home");
    // Another tab and home again, by its own button, which go-home taps.
    if (const auto shop = Sight().pressable("NavShop"))
        driver.tap(*shop);
    driver.run("go-home");
    driver.seconds(homeNewsSeconds);
    driver.run("go-home");
}

/// A place that opens with a motion is on screen before anything in it can be touched; what follows the visit, such
/// as random actions, needs it at rest. One that stays covered is not waited for longer.
void settle(Driver& driver, const std::string& place) {
    for (const double end = Clock::time() + settleSeconds; Clock::time() < end; driver.step()) {
        const Sight sight;
        const auto found = sight.find(place);
        if (found.empty() || sight.freePoint(found.front()))
            break;
    }
    driver.frames(restFrames);
}

/// The route being followed, which `end-if` may end early; none outside a visit.
struct Following {
    bool ended = false;
};
Following* following = nullptr;

/// While a route is followed, and after it, whether it ends or fails, the one before it again.
class FollowingScope {
public:
    explicit FollowingScope(Following& route) : m_outer(std::exchange(following, &route)) {}
    ~FollowingScope() { following = m_outer; }
    FollowingScope(const FollowingScope&) = delete;
    FollowingScope& operator=(const FollowingScope&) = delete;

private:
    Following* m_outer;
};

void followRoute(Driver& driver, const std::string& place, const std::filesystem::path& file, bool afresh) {
    const std::vector<std::string> lines = readLines(file);
    startFromHome(driver, afresh);
    PlaceLog::get().note(Sight());
    Following route;
    const FollowingScope scope(route);
    for (std::size_t number = 0; number < lines.size() && !route.ended; ++number) {
        try {
            driver.run(lines[number]);
        } catch (const Failure& failure) {
            throw Failure(fmt::format("the route to {} fails at {}:{} '{}': {}", place, file.filename().string(),
                                      number + 1, strings::trim(lines[number]), failure.what()));
        }
        PlaceLog::get().note(Sight());
    }
    settle(driver, place);
    const std::set<std::string> shown = placesIn(Sight());
    if (!shown.contains(place))
        throw Failure(
            fmt::format("the route to {} has ended without it on screen, where {} are", place, fmt::join(shown, " ")));
}

/// What an earlier step left to come, such as a case that comes with the next screen, can cover a route on its way;
/// so a route that fails is taken once more, after all that waits for home has come and gone, and only then fails.
void visit(Driver& driver, const std::string& place) {
    if (!isPlainName(place))
        throw Failure(fmt::format("'{}' is not the name of a place", place));
    const std::filesystem::path file = routeFolder() / (place + std::string(routeSuffix));
    if (!std::filesystem::is_regular_file(file))
        throw Failure(fmt::format("there is no route to {} ({} is missing)", place, file.string()));
    try {
        followRoute(driver, place, file, false);
    } catch (const Failure& failure) {
        fmt::print("visit {}: {}; once more from home\n", place, failure.what());
        std::fflush(stdout);
        followRoute(driver, place, file, true);
    }
    fmt::print("visited {}\n", place);
    std::fflush(stdout);
}

} // namespace

DRIVER_COMMAND(Visit, "visit PLACE",
               "from home, by the route in tests/driver/places/PLACE.route, until the place is on "
               "screen; `visit --list` prints the places that have a route") {
    if (arguments.take("--list"))
        return printEach(routedPlaces());
    visit(driver, arguments.text());
}

DRIVER_COMMAND(EndIf, "end-if TARGET [SECONDS]",
               "in a route: if it is on screen within the seconds (1), the route ends here, its place reached or not; "
               "else go on: for a place that a route brings sooner where an earlier step has done part of its way") {
    const std::string target = arguments.word();
    const double end = Clock::time() + arguments.numberOr(1);
    if (!following)
        throw Failure("end-if ends a route, and no route is being followed");
    for (;; driver.step()) {
        if (!Sight().find(target).empty()) {
            fmt::print("end-if: {} is on screen; the route ends here\n", target);
            following->ended = true;
            return;
        }
        if (Clock::time() >= end)
            break;
    }
    fmt::print("end-if: no {}\n", target);
}

DRIVER_COMMAND(TapIf, "tap-if TARGET [SECONDS]",
               "tap it if it can be pressed within the seconds (1), and else go on: for a question that a route meets "
               "only on some accounts") {
    const std::string target = arguments.word();
    const double end = Clock::time() + arguments.numberOr(1);
    for (; Clock::time() < end; driver.step())
        if (const auto point = Sight().pressable(target)) {
            driver.tap(*point);
            return;
        }
    fmt::print("tap-if: no {}\n", target);
}

DRIVER_COMMAND(PlacesRouted, "places-routed", "print the places that have a route, one a line") {
    printEach(routedPlaces());
}

DRIVER_COMMAND(PlacesUnreachable, "places-unreachable",
               "print the places that no player can reach, as tests/driver/places/unreachable.txt lists them") {
    printEach(unreachablePlaces());
}

} // namespace drive
