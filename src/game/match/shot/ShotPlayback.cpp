/*
 * Steps the table until it has caught up with the frame clock. start notes the time and passes on
 * the shot's actual values, so the cue must have been applied before; each advance then moves that
 * time on by one slice per step.
 */
#include "game/match/shot/ShotPlayback.h"

#include "base/Clock.h"
#include "base/Tracked.h"
#include "game/match/shot/TakeShotParameters.h"
#include "simulation/table/Table.h"

namespace quorvel {

using pool::logic::PoolConstants_i;

std::int64_t frameMillis() {
    return static_cast<std::int64_t>(Clock::time() * 1000);
}

void ShotPlayback::start(pool::logic::Table& table, const TakeShotParameters& shot) {
    m_nPoolPhysicsEngineRenderedUntil = frameMillis();
    table.m_cEventDispatcher.flushAllEvents();
    table.takeShot(shot.m_vActualPower, shot.m_vActualAngle, shot.m_vActualSpinX, shot.m_vActualSpinY);
}

bool ShotPlayback::advance(pool::logic::Table& table) {
    const std::int64_t now = frameMillis();
    bool moving = true;
    // Time short of a slice is carried over: after 2.5 slices two are run, and the half counts
    // towards the next call.
    while (moving && now - m_nPoolPhysicsEngineRenderedUntil > PoolConstants_i::nTIME_SLICE_IN_MILLIS) {
        moving = table.process(PoolConstants_i::vTIME_SLICE);
        m_nPoolPhysicsEngineRenderedUntil += PoolConstants_i::nTIME_SLICE_IN_MILLIS;
    }
    table.flushCollisionEvents();
    return moving;
}

} // namespace quorvel
