#pragma once

#include "simulation/rules/ArcadeRules.h"

namespace pool::logic {

/// The arcade game with nine balls: only shots that hit the lowest ball first score, and the nine ends the rack.
class HalbrinNineBallRules final : public ArcadeRules {
public:
    HalbrinNineBallRules(Table& table, HalbrinRulesCallback_i& callback, GetGlobalTimeCallback_i& clock)
        : ArcadeRules(table, callback, clock) {}

    /// The clone reports to the same callback.
    std::unique_ptr<Rules_i> cloneRuleset(Table& table, int state, int playerInTurn) const override;
    void rackBalls() override;
    void ballEnteredPocket(const TableBallEvent& event) override;
    int wasShotLegal() override;
    void updateBallsFromServer(const TableUpdate& /*update*/) override {}
    TableUpdate getTableUpdate() const override { return makeRecord(nRULES_HALBRIN_NINEBALL); }

    int getNumberOfBalls() const override { return 9; }
    bool isTargetBallLegal(const LogicalBall& target) const override;
    LogicalBall* getDefaultTargetBall() const override { return findLowestBall(); }
    LogicalBall* findLowestBall() const;

    void setScorePerBall(int score) { m_nScorePerBall = score; }
    void setBonusTimeWindow(int milliseconds) { m_nBonusTimeout = milliseconds; }
    /// Only kept for the caller: the rack clock does not use it.
    void setInitialTime(int milliseconds) { m_nInitialTime = milliseconds; }
    int getInitialTime() const { return m_nInitialTime; }

private:
    int m_nScorePerBall = 1000;
    int m_nBonusTimeout = 10'000;
    int m_nInitialTime = RULES_TIME_FIRST_RACK;
    const LogicalBall* m_cLowestBall = nullptr; ///< As it was when the current shot began.
};

} // namespace pool::logic
