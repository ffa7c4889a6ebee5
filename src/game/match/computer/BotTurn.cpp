/*
 * Plays a computer turn frame by frame while the search works. The constructor starts the search
 * and draws a random pause; process() then keeps the cue moving, and after the pause fetches the
 * plan and sends the cue to the planned angle. The shot comes out once that last move has ended,
 * so the plan is in place before it is read.
 */
#include "game/match/computer/BotTurn.h"

#include "base/Clock.h"
#include "base/Random.h"
#include "game/model/tools/QuorvelLogger.h"
#include "simulation/bot/PoolBot.h"
#include "simulation/rules/Rules_i.h"
#include "simulation/table/Table.h"

namespace quorvel {

using namespace pool::logic;

namespace {

constexpr float shortestPause = 1.5F;
constexpr float longestPause = 3;
constexpr auto fullPower = static_cast<float>(PoolConstants_i::vCUE_DEFAULT_PROPERTIES_MAX_POWER);

} // namespace

// A braced list is evaluated from left to right, so the three draws keep their order, which the
// arguments of a plain call would not promise.
BotTurn::BotTurn(Rules_i& rules, int level)
    : BotTurn(rules, level, {Random::shared().value(), Random::shared().value(), Random::shared().value()}) {}

BotTurn::BotTurn(Rules_i& rules, int level, std::array<float, 3> draws)
    : m_rules(rules),
      m_search(rules, {}, draws[0], draws[1], draws[2], level),
      m_cBotMovementController(rules, rules.getTable()),
      m_pauseEnd(Clock::time() + Random::shared().range(shortestPause, longestPause)) {
    lineUpWhenPlaced();
}

void BotTurn::lineUpWhenPlaced() {
    if (m_liningUp || !m_search.placeBallInHand(m_rules))
        return;
    m_liningUp = true;
    m_justPlaced = m_rules.getTable().getBalls().at(0).m_bMovable && !m_rules.isBreak();
    // Comes after the placing, because the first swing takes its angle from where the cue ball
    // lies now.
    m_cBotMovementController.process();
}

BotTurn::Plan BotTurn::takePlan() {
    const PoolBot& bot = m_search.take(m_rules);
    const LogicalBall& cueBall = *m_rules.getTable().getCueBall();
    // Without a solution a random one is played, so the turn still ends in a shot.
    return {bot.getSolution() ? *bot.getSolution() : PoolBot::getRandomSolution(),
            bot.m_bHasCueballBeenRespotted ? Point2D{bot.m_vCueBallRespotX, bot.m_vCueBallRespotY}
                                           : Point2D{cueBall.getXPosition(), cueBall.getYPosition()}};
}

std::optional<TakeShotParameters> BotTurn::process() {
    // Cleared first, so that the flag holds for a single frame.
    m_justPlaced = false;
    if (m_liningUp)
        m_cBotMovementController.process();
    else
        lineUpWhenPlaced();
    // The second test lets the plan be taken only once, as the outro is never left again.
    if (Clock::time() > m_pauseEnd && !m_cBotMovementController.hasInitiatedOuttroMode()) {
        // A search that has not even placed the ball by now is waited for, and the cue turns from where it is.
        m_justPlaced = m_justPlaced || !m_liningUp;
        m_plan = takePlan();
        m_liningUp = true;
        m_cBotMovementController.enterOuttroMode(m_plan->shot.m_vAngle);
    }
    if (!m_cBotMovementController.isOuttroDone())
        return std::nullopt;

    QuorvelLogger::Log("Solution found - taking shot!");
    TakeShotParameters shot;
    // The plan's power is a share of full power, so 0.5 gives half of it. Further calls would
    // return the same shot again, so the caller should be finished with the turn after the first.
    shot.setActualValues(m_plan->shot.m_vPower * fullPower, m_plan->shot.m_vAngle, m_plan->shot.m_vSpinX,
                         m_plan->shot.m_vSpinY, m_plan->cueBall.m_nX, m_plan->cueBall.m_nY);
    return shot;
}

} // namespace quorvel
