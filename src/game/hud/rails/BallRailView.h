#pragma once

#include "game/hud/rails/BallRail.h"

namespace quorvel {

/// The balls that one player still has to pocket.
class BallRailView : public BallRail {
public:
    void AddBallToRail(int ballValue) { placeBall(ballValue); }
    void Reset() { clearBalls(); }
};

} // namespace quorvel
