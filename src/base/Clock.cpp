/*
 * Keeps one process-wide record of game time, which `advance` moves and the other methods read.
 */
#include "base/Clock.h"

#include <chrono>
#include <cmath>
#include <optional>

namespace tindral {

namespace {
struct {
    double time = 0;
    double delta = 0;
    std::int64_t frame = 0;
    std::optional<double> steppedUtcAtZero;
} now;
} // namespace

double Clock::time() {
    return now.time;
}

float Clock::deltaTime() {
    return static_cast<float>(now.delta);
}

std::int64_t Clock::frameCount() {
    return now.frame;
}

double Clock::realtime() {
    // Set by the first call, so real time counts from then.
    static const auto start = std::chrono::steady_clock::now();
    return isStepped() ? now.time : std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

std::int64_t Clock::utcMillis() {
    using namespace std::chrono;
    if (isStepped())
        return std::llround(*now.steppedUtcAtZero + now.time * 1000);
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

void Clock::advance(double seconds) {
    now.time += seconds;
    now.delta = seconds;
    ++now.frame;
}

void Clock::useSteppedTime(std::int64_t utcMillis) {
    // Stores the UTC that belongs to game time zero, so that `utcMillis` gives the passed value at
    // this moment: at 2 s, 10000 is stored as 8000, and 8000 + 2 * 1000 is 10000 again.
    now.steppedUtcAtZero = static_cast<double>(utcMillis) - now.time * 1000;
}

bool Clock::isStepped() {
    return now.steppedUtcAtZero.has_value();
}

} // namespace tindral
