#pragma once

#include "simulation/rules/ArcadeRules.h"

namespace pool::logic {

/// The arcade game: pocket all fifteen balls in any order against the clock.
class HalbrinRules final : public ArcadeRules {
public:
    static constexpr int nSCORE_BALL_POTTED = 1000;
    static constexpr int nSCORE_COMBO_TIMEOUT = 5000;

    HalbrinRules(Table& table, HalbrinRulesCallback_i& callback, GetGlobalTimeCallback_i& clock)
        : ArcadeRules(table, callback, clock) {}

    /// The clone reports to the same callback.
    std::unique_ptr<Rules_i> cloneRuleset(Table& table, int state, int playerInTurn) const override;
    void rackBalls() override;
    void ballEnteredPocket(const TableBallEvent& event) override;
    int wasShotLegal() override;
    void setScore(int score) override;
    void updateBallsFromServer(const TableUpdate& update) override;
    TableUpdate getTableUpdate() const override { return makeRecord(nRULES_HALBRIN); }
    int getNumberOfBalls() const override { return 15; }
};

} // namespace pool::logic
