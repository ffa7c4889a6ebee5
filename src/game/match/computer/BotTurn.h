#pragma once

#include "game/match/computer/BotMovementController.h"
#include "game/match/shot/TakeShotParameters.h"
#include "simulation/bot/BotSearch.h"
#include "simulation/bot/BotShotResult.h"
#include "simulation/math/Point2D.h"

#include <array>
#include <optional>

namespace quorvel {

/// One turn of the computer: it searches for its shot on a thread of its own while it takes a believable while to
/// line it up, and takes the shot it found when that while is over. With the cue ball in hand it first places the
/// ball, as soon as the search has chosen where, and lines up only from there.
class BotTurn {
public:
    /// Starts the search on a copy of the game. The rules and their table must outlive the turn.
    BotTurn(pool::logic::Rules_i& rules, int level);

    /// Once a frame. Gives the shot when the cue has settled on it.
    std::optional<TakeShotParameters> process();
    /// Radians, as a shot's angle.
    float cueAngle() const { return m_cBotMovementController.getAngle(); }
    bool hasFoundShot() const { return m_search.isDone(); }
    /// Whether the cue has begun to line up: with the cue ball in hand, only once the ball is placed.
    bool isLiningUp() const { return m_liningUp; }
    /// Whether the constructor or the last process() placed the cue ball, whose view must follow.
    bool hasJustPlacedCueBall() const { return m_justPlaced; }

private:
    struct Plan {
        pool::logic::BotShotResult shot;
        pool::logic::Point2D cueBall;
    };

    BotTurn(pool::logic::Rules_i& rules, int level, std::array<float, 3> draws);
    /// Waits for the search if it has not yet ended: the pause is over, and the shot must be the one it finds.
    Plan takePlan();
    /// Begins to line up once a ball in hand stands where the search put it.
    void lineUpWhenPlaced();

    pool::logic::Rules_i& m_rules;
    pool::logic::BotSearch m_search;
    std::optional<Plan> m_plan;
    BotMovementController m_cBotMovementController;
    double m_pauseEnd;
    bool m_liningUp = false;
    bool m_justPlaced = false;
};

} // namespace quorvel
