#pragma once

#include <cstdint>

namespace tindral {

/// The one source of time. The frame loop advances it; a test does so without sleeping.
class Clock {
public:
    static constexpr double frameSeconds = 1.0 / 60.0;

    /// Game seconds since the start, and of the current frame.
    static double time();
    static float deltaTime();
    static std::int64_t frameCount();

    /// Seconds since the start that never jump or stall: for time-outs.
    static double realtime();

    /// Milliseconds since 1970.
    static std::int64_t utcMillis();

    /// Begins a frame.
    static void advance(double seconds);

    /// Sets UTC. From here on `utcMillis` and `realtime` move only with `advance`.
    static void useSteppedTime(std::int64_t utcMillis);
    static bool isStepped();
};

} // namespace tindral
