/*
 * Keeps a cloned table and rules on which shots can be tried and then undone with restore(). A
 * separate virtual ball sights along a line, so looking for the first contact does not move the
 * cue ball.
 */
#include "simulation/bot/WorkingTable.h"

namespace pool::logic {

// The table must be initialised first, since the cloned rules are bound to it and the probe takes
// its radius from the cue ball on it.
WorkingTable::WorkingTable(const Table& liveTable, const Rules_i& liveRules, TableUpdate position)
    : m_table(liveTable.cloneTable(Table::Form::Fast)),
      m_rules(liveRules.cloneRuleset(*m_table, 0, 0)),
      m_position(std::move(position)),
      m_probe(0, cueBall().m_nRadius, LogicalBall::BALL_CLASSIFICATION_VIRTUAL) {
    m_probe.m_nState = LogicalBall::nSTATE_IN_PLAY;
    restore();
}

std::vector<const LogicalBall*> WorkingTable::determineLegalTargetBalls() const {
    std::vector<const LogicalBall*> targets;
    // Skips the cue ball at index 0. The pointers returned refer to balls of this copy, not of the
    // live table.
    for (const LogicalBall& ball : std::span(m_table->getBalls()).subspan(1)) {
        if (m_rules->isTargetBallLegal(ball))
            targets.push_back(&ball);
    }
    return targets;
}

const LogicalBall* WorkingTable::probe(float angle) {
    // At 1 cm/s this is far longer than any table.
    constexpr double horizon = 10000;
    // Taken afresh on each call, so the line starts wherever the cue ball now lies.
    m_probe.m_cPosition = cueBall().m_cPosition;
    m_probe.m_cVelocity = {1, 0};
    m_probe.m_cVelocity.rotate(angle);
    const std::optional<Contact> contact = m_table->findFirstCollisionBall(m_probe, horizon);
    const auto* hit = contact ? contact->as<BallBallCollision>() : nullptr;
    return hit ? hit->m_cBallB : nullptr;
}

float WorkingTable::angleTo(Vector2 point) {
    const Vector2 unit = direction(cueBall().m_cPosition, point);
    return static_cast<float>(Fixed::atan2(unit.m_nY, unit.m_nX));
}

Vector2 WorkingTable::direction(Vector2 from, Vector2 to) {
    Vector2 unit = to - from;
    unit.normalize();
    return {static_cast<float>(unit.m_nX), static_cast<float>(unit.m_nY)};
}

} // namespace pool::logic
