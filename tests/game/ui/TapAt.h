#pragma once

#include "base/Clock.h"
#include "engine/app/Application.h"
#include "engine/input/Input.h"

namespace tindral {

/// A press and a release at a point of the screen, a frame each. A tap at the spot of the last one comes after a double
/// click's time, as a player's next tap does: what a double click does is the game's to decide, and a test asks for it
/// by pressing twice itself.
inline void tapAt(Vec2 point) {
    struct Tap {
        double time = -1;
        Vec2 point;
    };
    static Tap last;
    const double since = Clock::time() - last.time;
    const double wait = Input::doubleClickSeconds() + Clock::frameSeconds;
    if (last.time >= 0 && since >= 0 && since < wait && distance(point, last.point) <= Input::doubleClickDistance())
        Application::stepSeconds(wait - since);
    for (const auto kind : {RawInput::Kind::Press, RawInput::Kind::Release}) {
        Input::report({kind, point});
        Application::step();
    }
    last = {Clock::time(), point};
}

} // namespace tindral
