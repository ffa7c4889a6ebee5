/*
 * Turns targets and canvas points into mouse events and steps the game after each one, so that
 * every press, move and release has a frame of its own. `reach` finds the point, and the taps and
 * glides are built from `press`, `moveTo` and `release`. They share `m_pointer`: a release happens
 * where the last press or move left it, and a glide starts from there.
 */
#include "base/Clock.h"
#include "base/Strings.h"
#include "driver/Driver.h"
#include "driver/Places.h"
#include "driver/qt/Window.h"
#include "engine/app/Screen.h"
#include "engine/input/Input.h"

namespace drive {

using namespace tindral;

namespace {

/// What bobs for ever is pressed in flight after this long.
constexpr double longestWaitForRest = 1.5;
// The first look has nothing to compare with, so rest takes at least four looks.
constexpr int framesAtRest = 3;
constexpr float restingDrift = 0.25F;

// "640,360" gives that point. Text without exactly two numbers gives nothing, and `reach` then
// looks it up as a target.
std::optional<Vec2> parsePoint(std::string_view text) {
    const auto parts = strings::split(text, ',');
    if (parts.size() != 2)
        return std::nullopt;
    const auto x = strings::parse<float>(parts[0]);
    const auto y = strings::parse<float>(parts[1]);
    return x && y ? std::optional(Vec2{*x, *y}) : std::nullopt;
}

/// A point on the first match that can be pressed; otherwise `obstacle` says why there is none.
std::optional<Vec2> pressablePoint(std::string_view target, std::string& obstacle) {
    const Sight sight;
    obstacle = "is not on screen";
    for (const std::size_t index : sight.find(target)) {
        const auto point = sight.freePoint(index);
        if (point && sight.isEnabled(index))
            return point;
        // `freePoint` begins with the centre, so when it finds nothing there is a cover at the
        // centre to name. With several matches, the last one's obstacle is reported.
        obstacle = point ? "is disabled" : "is covered by " + sight.coverAt(index, sight[index].area.center())->path();
    }
    return std::nullopt;
}

} // namespace

Vec2 Driver::reach(std::string_view target) {
    if (const auto point = parsePoint(target))
        return *point;

    const double end = Clock::time() + patience;
    double inReachSince = Clock::time();
    int stillFrames = 0;
    std::string obstacle;
    for (std::optional<Vec2> before;; step()) {
        const auto point = pressablePoint(target, obstacle);
        stillFrames = point && before && distance(*point, *before) < restingDrift ? stillFrames + 1 : 0;
        before = point;
        // `inReachSince` restarts whenever the target cannot be pressed, so the wait for rest
        // counts unbroken reach only.
        if (point && (stillFrames >= framesAtRest || Clock::time() - inReachSince > longestWaitForRest))
            return *point;
        if (!point)
            inReachSince = Clock::time();
        if (!point && Clock::time() >= end)
            throw Failure(fmt::format("after {} s, {} {}", patience, target, obstacle));
    }
}

void Driver::press(Vec2 point) {
    PlaceLog::get().glimpse();
    window::sendMouse(window::Mouse::Press, m_pointer = point);
    step();
}

void Driver::moveTo(Vec2 point) {
    window::sendMouse(window::Mouse::Move, m_pointer = point);
    step();
}

void Driver::release() {
    window::sendMouse(window::Mouse::Release, m_pointer);
    step();
}

void Driver::glideTo(Vec2 point, double seconds) {
    const Vec2 from = m_pointer;
    // Half a second at 60 frames a second makes 30 moves. At least one is made, so a glide of no
    // length still arrives.
    const int count = std::max(static_cast<int>(std::lround(seconds / frameSeconds())), 1);
    for (int frame = 1; frame <= count; ++frame)
        moveTo(mix(from, point, static_cast<float>(frame) / static_cast<float>(count)));
}

void Driver::tap(Vec2 point) {
    const double since = Clock::time() - m_lastTapTime;
    const double wait = Input::doubleClickSeconds() + frameSeconds();
    // The game measures the spread in the window's pixels, and the driver's points are the canvas's.
    const auto spread = distance(point, m_lastTapPoint) * window::pixelsPerCanvasUnit();
    // A negative `m_lastTapTime` means that there was no tap yet.
    if (m_lastTapTime >= 0 && since >= 0 && since < wait && spread <= Input::doubleClickDistance())
        seconds(wait - since);
    tapAtOnce(point);
}

void Driver::doubleTap(Vec2 point) {
    tapAtOnce(point);
    frames(3);
    tapAtOnce(point);
}

void Driver::tapAtOnce(Vec2 point) {
    press(point);
    // Holds the button for a second frame, after the one that `press` takes.
    step();
    release();
    m_lastTapTime = Clock::time();
    m_lastTapPoint = point;
}

Vec2 Driver::fromWorld(Vec2 world) {
    // The world's origin is the canvas's centre and its y points up, so y is negated.
    return Screen::canvasSize() / 2 + Vec2{world.x, -world.y} * Screen::canvasUnitsPerWorldUnit;
}

} // namespace drive
