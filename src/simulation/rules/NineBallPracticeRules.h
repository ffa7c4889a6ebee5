#pragma once

#include "simulation/rules/NineBallRulesBase.h"

namespace pool::logic {

/// Nine-ball for one player, to whom every turn comes back.
class NineBallPracticeRules final : public NineBallRulesBase {
public:
    explicit NineBallPracticeRules(Table& table) : NineBallRulesBase(table) {}

    /// The whole part of a value that is first cut to thousandths.
    static int truncateNumber(double value);

    std::unique_ptr<Rules_i> cloneRuleset(Table& table, int state, int playerInTurn) const override;
    void giveTurnTo(int playerIndex) override;
    void updateBallsFromServer(const TableUpdate& update) override;
    TableUpdate getTableUpdate() const override { return makeRecord(nRULES_NINE_BALL_PRACTICE); }
    int getNumberOfPlayers() const override { return 1; }
};

} // namespace pool::logic
