/*
 * Declares a rule set that holds no state beyond a list of foul counts, which is why a clone needs
 * nothing but its table.
 */
#pragma once

#include "simulation/rules/Rules_i.h"

namespace pool::logic {

/// Practice without fouls: any ball in any order, with the cue ball always in hand.
class FreePracticeRules final : public Rules_i {
public:
    // The three results of wasShotLegal; none of them stands for a foul.
    static constexpr int nPRACTICE_CUE_POCKETED = 20001;
    static constexpr int nPRACTICE_TABLE_CLEARED = 20002;
    static constexpr int nPRACTICE_CONTINUE = 20003;

    explicit FreePracticeRules(Table& table) : Rules_i(table) {}

    static float getDistSquared(const LogicalBall& a, const LogicalBall& b);

    std::unique_ptr<Rules_i> cloneRuleset(Table& table, int state, int playerInTurn) const override;
    void newGame(int playerCount) override;
    int wasShotLegal() override;
    void updateBallsFromServer(const TableUpdate& update) override;
    TableUpdate getTableUpdate() const override;

    int getNumberOfBalls() const override { return 9; }
    std::vector<int> getFouls() const override { return m_anFouls; }
    LogicalBall* getDefaultTargetBall() const override;

private:
    // Holds a zero per player from newGame on and is empty before; no method here raises a count.
    std::vector<int> m_anFouls;
};

} // namespace pool::logic
