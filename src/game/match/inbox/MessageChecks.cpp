/*
 * Decides whether received tables, shots and aim packs hold numbers the game can work with. Each
 * isPlayable overload joins its checks with &&, so one bad value rejects the whole record, and
 * nothing is corrected or clamped.
 */
#include "game/match/inbox/MessageChecks.h"

#include "simulation/rules/EightBallRules.h"
#include "simulation/table/LogicalBall.h"
#include "simulation/table/PoolConstants_i.h"

#include <algorithm>
#include <cmath>

namespace quorvel {

using namespace pool::logic;

namespace {

/// Far beyond any coordinate, angle or spin of a real game, and still safe as a float.
constexpr double largestValue = 1e6;
// Fifteen object balls and the cue ball; nine-ball has nine and the cue ball.
constexpr std::size_t eightBallCount = 16;
constexpr std::size_t nineBallCount = 10;

bool areSane(std::initializer_list<double> values) {
    // NaN fails too, since this comparison is false for it, and so does infinity.
    return std::ranges::all_of(values, [](double value) { return std::abs(value) <= largestValue; });
}

bool isBall(const BallUpdate& ball) {
    return areSane({ball.m_nX, ball.m_nY}) && ball.m_nState >= LogicalBall::nSTATE_OFF_TABLE &&
           ball.m_nState <= LogicalBall::nSTATE_IN_BALL_RUNNER;
}

bool fitsItsRules(const TableUpdate& table) {
    // Rule sets other than these two are refused. Only eight-ball also needs at least two
    // rule-specific states.
    if (table.m_nRuleSetID == Rules_i::nRULES_NINE_BALL)
        return table.m_acBallUpdates.size() == nineBallCount;
    return table.m_nRuleSetID == Rules_i::nRULES_EIGHT_BALL && table.m_acBallUpdates.size() == eightBallCount &&
           table.m_anRuleSetSpecificStates.size() >= 2;
}

bool isSane(const std::optional<AimEvent>& event) {
    // An empty slot passes, and testing it first keeps the code from reading an event that is not
    // there.
    return !event ||
           areSane({event->m_vStartDouble1, event->m_vStartDouble2, event->m_vStopDouble1, event->m_vStopDouble2});
}

} // namespace

bool isPlayable(const TableUpdate& table) {
    return fitsItsRules(table) && (table.m_nPlayerInTurn == 0 || table.m_nPlayerInTurn == 1) &&
           std::ranges::all_of(table.m_acBallUpdates, isBall);
}

bool isPlayable(const ShotRecord& shot) {
    // Both ends of the power range, 0 and the maximum, are allowed.
    return areSane({shot.cueBallX, shot.cueBallY, shot.angle, shot.actualEnglishX, shot.actualEnglishY}) &&
           shot.actualPower >= 0 && shot.actualPower <= PoolConstants_i::vCUE_DEFAULT_PROPERTIES_MAX_POWER;
}

bool isPlayable(const MSGPackedAimEvent& pack) {
    return isSane(pack.m_cAimEvent1) && isSane(pack.m_cAimEvent2) && isSane(pack.m_cAimEvent3);
}

} // namespace quorvel
