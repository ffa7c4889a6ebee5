#pragma once

#include <cstddef>
#include <vector>

namespace pool::logic {
class LogicalBall;
class Rules_i;
class Table;
} // namespace pool::logic

namespace quorvel {

/// Moves the computer's cue as if it were thinking: from one legal ball to the next, and at last onto its shot.
class BotMovementController {
public:
    static constexpr float vMOVE_TIME = 0.666F;
    static constexpr float vFINE_ADJUST_TIME = 1.666F;

    /// The table must outlive it.
    BotMovementController(const pool::logic::Rules_i& rules, const pool::logic::Table& table);

    /// Once a frame.
    void process();
    /// Radians, as a shot's angle.
    float getAngle() const { return m_vInternalAngle; }

    void enterOuttroMode(float finalAngle);
    bool hasInitiatedOuttroMode() const { return m_cState == State::OUTTRO || isOuttroDone(); }
    bool isOuttroDone() const { return m_cState == State::OUTTRO_DONE; }

private:
    enum class State {
        PRE_MOVE_TO_TARGET_BALL,
        MOVE_TO_TARGET_BALL,
        POST_MOVE_TO_TARGET_BALL,
        PRE_FINE_ADJUST,
        FINE_ADJUST,
        POST_FINE_ADJUST,
        OUTTRO,
        OUTTRO_DONE
    };

    void enterState(State state);
    float elapsed() const;
    void beginMove(float toAngle, State state);
    void move(State whenDone);
    void wobble();
    float angleToTarget() const;

    const pool::logic::LogicalBall* m_cueBall;
    std::vector<const pool::logic::LogicalBall*> m_cMyBalls;
    std::size_t m_nIndex = 0;
    State m_cState = State::PRE_MOVE_TO_TARGET_BALL;
    double m_vStateEnterTimestamp = 0;
    float m_vInternalAngle = 0;
    float m_vMoveFromAngle = 0;
    float m_vMoveToAngle = 0;
    float m_vFineAdjustFluctuation = 1;
};

} // namespace quorvel
