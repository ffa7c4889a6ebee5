#pragma once

#include <cstdint>

namespace pool::logic {
class Table;
}

namespace quorvel {

struct TakeShotParameters;

/// Runs a shot against the frame clock in the simulation's fixed slices, so that the frame rate changes nothing.
class ShotPlayback {
public:
    void start(pool::logic::Table& table, const TakeShotParameters& shot);
    /// Catches up with the frame clock. False once the table is at rest.
    bool advance(pool::logic::Table& table);

private:
    std::int64_t m_nPoolPhysicsEngineRenderedUntil = 0;
};

/// The frame clock in whole milliseconds.
std::int64_t frameMillis();

} // namespace quorvel
