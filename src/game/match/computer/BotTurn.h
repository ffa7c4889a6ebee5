#pragma once

#include "game/match/computer/BotMovementController.h"
#include "game/match/shot/TakeShotParameters.h"
#include "simulation/bot/BotShotResult.h"
#include "simulation/math/Point2D.h"

#include <optional>

namespace quorvel {

/// One turn of the computer: it knows its shot at once, and then takes a believable while to line it up.
class BotTurn {
public:
    /// Runs the search, which places a ball in hand on the live table. The table must outlive the turn.
    BotTurn(pool::logic::Rules_i& rules, int level);

    /// Once a frame. Gives the shot when the cue has settled on it.
    std::optional<TakeShotParameters> process();
    /// Radians, as a shot's angle.
    float cueAngle() const { return m_cBotMovementController.getAngle(); }

private:
    struct Plan {
        pool::logic::BotShotResult shot;
        pool::logic::Point2D cueBall;
    };

    static Plan search(pool::logic::Rules_i& rules, int level);

    Plan m_plan;
    BotMovementController m_cBotMovementController;
    double m_pauseEnd;
};

} // namespace quorvel
