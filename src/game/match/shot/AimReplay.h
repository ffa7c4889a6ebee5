#pragma once

#include "game/network/match/AimEventDepacker.h"

namespace pool::logic {
class LogicalBall;
}

namespace quorvel {

class MatchControls;
struct MSGPackedAimEvent;

/// Moves the cue and the cue ball as the opponent did a moment ago.
class AimReplay {
public:
    /// Forgets the pack in hand, which would otherwise drag the cue ball back to where an earlier turn had it.
    void restart();
    void receive(const MSGPackedAimEvent& pack);

    /// Once a frame.
    void play(const MatchControls& controls, pool::logic::LogicalBall& cueBall) const;
    bool isCueStillMoving() const { return m_cAimEventDepacker.hasCueMovement2(time()); }

private:
    std::int64_t time() const;

    AimEventDepacker m_cAimEventDepacker;
    std::int64_t m_turnStart = 0;
};

} // namespace quorvel
