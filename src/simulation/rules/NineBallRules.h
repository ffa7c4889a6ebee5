/*
 * Adapts the shared nine-ball judging to a match: records carry its own rule set id, accepted
 * server updates refresh the cached lowest ball, and a missing lowest ball gets logged.
 */
#pragma once

#include "simulation/rules/NineBallRulesBase.h"

namespace pool::logic {

/// Nine-ball between two players.
class NineBallRules final : public NineBallRulesBase {
public:
    static constexpr int nRULESET = nRULES_NINE_BALL;

    explicit NineBallRules(Table& table) : NineBallRulesBase(table) {}

    std::unique_ptr<Rules_i> cloneRuleset(Table& table, int state, int playerInTurn) const override;
    void updateBallsFromServer(const TableUpdate& update) override;
    TableUpdate getTableUpdate() const override { return makeRecord(nRULESET); }
    LogicalBall* findLowestBall() const override;
};

} // namespace pool::logic
