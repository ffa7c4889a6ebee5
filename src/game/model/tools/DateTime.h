#pragma once

#include <chrono>

namespace quorvel {

/// Moments and durations to the millisecond, the resolution of the game's clock.
using TimeSpan = std::chrono::milliseconds;
using DateTime = std::chrono::sys_time<TimeSpan>;
using LocalDateTime = std::chrono::local_time<TimeSpan>;

DateTime utcNow();

} // namespace quorvel
