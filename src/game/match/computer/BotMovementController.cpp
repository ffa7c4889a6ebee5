/*
 * Runs a small state machine, one step a frame, that swings the cue to a ball, wobbles around it
 * and goes on to the next ball, over and over. The list of balls is fixed in the constructor, but
 * their positions are read anew at the start of each swing. enterOuttroMode() breaks the loop from
 * whatever state it is in and leads to a final state that nothing leaves.
 */
#include "game/match/computer/BotMovementController.h"

#include "base/Clock.h"
#include "base/Random.h"
#include "base/Tracked.h"
#include "simulation/rules/Rules_i.h"
#include "simulation/table/Table.h"

#include <cmath>

namespace quorvel {

using namespace pool::logic;

namespace {

constexpr float oneDegree = 0.017453292F;
constexpr float slowestWobble = 0.25F;
constexpr float fastestWobble = 2;

} // namespace

BotMovementController::BotMovementController(const Rules_i& rules, const Table& table) : m_cueBall(table.getCueBall()) {
    for (const LogicalBall& ball : table.getBalls())
        if (&ball != m_cueBall && ball.getOnTable() && rules.isTargetBallLegal(ball)) {
            // A random place for each ball shuffles the order of the visits. The place may equal
            // the current size, which inserts at the end.
            const int place = Random::shared().range(0, static_cast<int>(m_cMyBalls.size()) + 1);
            m_cMyBalls.insert(m_cMyBalls.begin() + place, &ball);
        }
}

void BotMovementController::process() {
    switch (m_cState) {
    case State::PRE_MOVE_TO_TARGET_BALL:
        // Without a legal ball the cue rests here until the outro. The states after this one rely
        // on a list with at least one entry, for at() and for the modulo.
        if (!m_cMyBalls.empty())
            beginMove(angleToTarget(), State::MOVE_TO_TARGET_BALL);
        return;
    case State::MOVE_TO_TARGET_BALL:
        return move(State::POST_MOVE_TO_TARGET_BALL);
    case State::POST_MOVE_TO_TARGET_BALL:
        return enterState(State::PRE_FINE_ADJUST);
    case State::PRE_FINE_ADJUST:
        m_vFineAdjustFluctuation = Random::shared().range(slowestWobble, fastestWobble);
        return enterState(State::FINE_ADJUST);
    case State::FINE_ADJUST:
        return wobble();
    case State::POST_FINE_ADJUST:
        m_nIndex = (m_nIndex + 1) % m_cMyBalls.size();
        return enterState(State::PRE_MOVE_TO_TARGET_BALL);
    case State::OUTTRO:
        return move(State::OUTTRO_DONE);
    case State::OUTTRO_DONE:
        return;
    }
}

void BotMovementController::enterOuttroMode(float finalAngle) {
    // The move starts from the present angle, so the cue does not jump even when a swing or a
    // wobble is cut short.
    beginMove(finalAngle, State::OUTTRO);
}

void BotMovementController::enterState(State state) {
    m_cState = state;
    m_vStateEnterTimestamp = Clock::time();
}

float BotMovementController::elapsed() const {
    return static_cast<float>(Clock::time() - m_vStateEnterTimestamp);
}

void BotMovementController::beginMove(float toAngle, State state) {
    m_vMoveFromAngle = m_vInternalAngle;
    m_vMoveToAngle = toAngle;
    enterState(state);
}

void BotMovementController::move(State whenDone) {
    const float t = std::min(elapsed() / vMOVE_TIME, 1.0F);
    // Eases in and out: a quarter of the time covers about 0.16 of the way, half the time covers
    // half.
    m_vInternalAngle = std::lerp(m_vMoveFromAngle, m_vMoveToAngle, t * t * (3 - 2 * t));
    if (t >= 1)
        enterState(whenDone);
}

// A triangle wave of one degree to either side, which starts on the target.
void BotMovementController::wobble() {
    if (elapsed() >= vFINE_ADJUST_TIME)
        return enterState(State::POST_FINE_ADJUST);
    // The added 1 makes the wave start at zero, so the cue leaves the target without a jump. A
    // full wave takes 2 / m_vFineAdjustFluctuation seconds: one second at 2, eight at 0.25, of
    // which only the first part is seen.
    const float phase = std::fmod(elapsed() * 2 * m_vFineAdjustFluctuation + 1, 4.0F);
    m_vInternalAngle = m_vMoveToAngle + (1 - std::abs(phase - 2)) * oneDegree;
}

float BotMovementController::angleToTarget() const {
    const LogicalBall& target = *m_cMyBalls.at(m_nIndex);
    return std::atan2(static_cast<float>(target.getYPosition() - m_cueBall->getYPosition()),
                      static_cast<float>(target.getXPosition() - m_cueBall->getXPosition()));
}

} // namespace quorvel
