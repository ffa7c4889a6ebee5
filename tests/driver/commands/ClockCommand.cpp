/*
 * Sets the stepped clock ahead of its present time, 1.5 s being 1500 ms, then plays one frame so
 * that the game runs at the new time.
 */
#include "base/Clock.h"
#include "driver/Command.h"

namespace drive {

DRIVER_COMMAND(ClockForward, "clock-forward SECONDS",
               "the clock of the device and the servers jumps ahead, as over a night; game time stands") {
    const double seconds = arguments.number();
    if (seconds < 0)
        throw Failure("the clock only goes forward");
    tindral::Clock::useSteppedTime(tindral::Clock::utcMillis() + static_cast<std::int64_t>(seconds * 1000));
    driver.frames(1);
}

} // namespace drive
