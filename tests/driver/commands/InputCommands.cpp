/*
 * Turns lines of a journey into pointer, wheel and keyboard input. Pointer commands mostly get a
 * point from `reach`, which waits until the target can be pressed, and move the driver's one
 * pointer there. That pointer keeps its place and state between commands, so press, move and
 * release make one gesture over several lines. Wheel, text and key events go to the window
 * instead, and their commands step the driver afterwards.
 */
#include "driver/Command.h"
#include "driver/qt/Window.h"

namespace drive {

using tindral::Vec2;

namespace {

constexpr double strokeSeconds = 0.3;
constexpr double flickSeconds = 0.1;
/// A finger that rests this long before it lifts leaves a list without momentum.
constexpr double restSeconds = 0.3;

// Braces evaluate from left to right, so DX is read before DY; as plain function arguments the two
// could be swapped.
Vec2 readOffset(Arguments& arguments) {
    return {static_cast<float>(arguments.number()), static_cast<float>(arguments.number())};
}

} // namespace

DRIVER_COMMAND(Tap, "tap TARGET", "wait until it can be pressed, and tap it") {
    driver.tap(driver.reach(arguments.word()));
}

DRIVER_COMMAND(DoubleTap, "double-tap TARGET", "wait until it can be pressed, and tap it twice as a double click") {
    driver.doubleTap(driver.reach(arguments.word()));
}

// Looks once at the current frame instead of waiting, and takes the first match.
DRIVER_COMMAND(Poke, "poke TARGET", "tap where it is now, even if it is covered or disabled") {
    const std::string target = arguments.word();
    const Sight sight;
    const auto found = sight.find(target);
    if (found.empty())
        throw Failure(target + " is not on screen");
    driver.tap(sight[found.front()].area.center());
}

DRIVER_COMMAND(Drag, "drag TARGET DX DY [SECONDS]", "drag by canvas units (y down), stop, and let go") {
    driver.press(driver.reach(arguments.word()));
    // Read in its own statement, because the optional seconds follow it on the line and call
    // arguments have no fixed order. From 400, 500 an offset of 0 -300 ends at 400, 200.
    const Vec2 offset = readOffset(arguments);
    driver.glideTo(driver.pointer() + offset, arguments.numberOr(strokeSeconds));
    driver.seconds(restSeconds);
    driver.release();
}

DRIVER_COMMAND(Flick, "flick TARGET DX DY", "drag quickly, and let go in motion") {
    driver.press(driver.reach(arguments.word()));
    // Without a rest before the release the motion carries on: 300 units take 0.1 s here, against
    // 0.3 s in a drag by default.
    driver.glideTo(driver.pointer() + readOffset(arguments), flickSeconds);
    driver.release();
}

DRIVER_COMMAND(Press, "press TARGET", "put the pointer down and keep it there") {
    driver.press(driver.reach(arguments.word()));
}

DRIVER_COMMAND(Move, "move DX DY [SECONDS]", "move the pointer, pressed or not") {
    const Vec2 offset = readOffset(arguments);
    driver.glideTo(driver.pointer() + offset, arguments.numberOr(strokeSeconds));
}

DRIVER_COMMAND(Release, "release", "lift the pointer") {
    driver.release();
}

DRIVER_COMMAND(Hover, "hover TARGET", "move the pointer onto it") {
    driver.moveTo(driver.reach(arguments.word()));
}

DRIVER_COMMAND(Wheel, "wheel TARGET NOTCHES", "turn the wheel over it; up is positive") {
    // The wheel event is sent at the pointer's place, so the pointer has to be there first.
    driver.moveTo(driver.reach(arguments.word()));
    window::sendWheel(driver.pointer(), static_cast<float>(arguments.number()));
    driver.step();
}

DRIVER_COMMAND(Type, "type TEXT", "type the rest of the line") {
    window::sendText(unquote(arguments.rest()));
    driver.step();
}

DRIVER_COMMAND(Key, "key NAME [SECONDS]", "press Escape, Return, Backspace, Left, A, F5, ...") {
    const std::string name = arguments.text();
    if (!window::sendKey(name, true))
        throw Failure(fmt::format("there is no key '{}'", name));
    // At least one step lies between key down and key up, even when no seconds are given.
    driver.step();
    driver.seconds(arguments.numberOr(0));
    window::sendKey(name, false);
    driver.step();
}

} // namespace drive
