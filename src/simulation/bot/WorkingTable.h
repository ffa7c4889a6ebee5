#pragma once

#include "simulation/rules/Rules_i.h"
#include "simulation/table/Table.h"

#include <memory>
#include <vector>

namespace pool::logic {

/// The computer opponent's private copy of a game, on which it sights lines and plays test shots.
class WorkingTable {
public:
    WorkingTable(const Table& liveTable, const Rules_i& liveRules, TableUpdate position);

    Table& table() { return *m_table; }
    Rules_i& rules() { return *m_rules; }
    LogicalBall& cueBall() { return m_table->getBalls().at(0); }

    /// Goes back to the position that the copy was made with.
    void restore() { m_rules->updateBallsFromServer(m_position); }
    /// The object balls that the rules allow as a first contact, in number order, whether in play or not.
    std::vector<const LogicalBall*> determineLegalTargetBalls() const;
    /// The ball that the cue ball meets first on a straight line; null if a cushion comes first.
    const LogicalBall* probe(float angle);
    /// The direction from the cue ball to a point.
    float angleTo(Vector2 point);

    /// The unit vector, with its components rounded to single precision.
    static Vector2 direction(Vector2 from, Vector2 to);

private:
    std::unique_ptr<Table> m_table;
    std::unique_ptr<Rules_i> m_rules;
    TableUpdate m_position;
    LogicalBall m_probe;
};

} // namespace pool::logic
