#pragma once

#include "simulation/rules/BallUpdate.h"

#include <string>
#include <vector>

namespace pool::logic {

/// The state of a table between two shots, as the clients and the game server exchange it.
struct TableUpdate {
    static constexpr int nSAME = 0;
    static constexpr int nNOT_SAME = 1;
    static constexpr int nNOT_SAME_BUT_WITHIN_TOLERANCE = 2;
    static constexpr double vTOLERANCE = 1e-5; ///< Centimetres.

    TableUpdate() = default;
    TableUpdate(int tableState, int playerInTurn, int winnerIndex, bool ballInHand, std::vector<BallUpdate> balls,
                int ruleSetId, std::vector<int> ruleSetSpecificStates);

    int getTableState() const { return m_nTableState; }
    int getPlayerInTurn() const { return m_nPlayerInTurn; }
    int getWinnerIndex() const { return m_nWinnerIndex; }
    bool hasBallInHand() const { return m_bBallInHand; }
    const std::vector<BallUpdate>& getBallUpdates() const { return m_acBallUpdates; }
    int getRulesetID() const { return m_nRuleSetID; }
    const std::vector<int>& getRulesetSpecificStates() const { return m_anRuleSetSpecificStates; }

    /// Both comparisons leave out the rule-set id and values, the ball numbers and the movable flags.
    bool compareTo(const TableUpdate& other) const;
    int compareToWithTolerance(const TableUpdate& other) const;

    TableUpdate getCopy() const;
    void cleanup() { m_acBallUpdates.clear(); }
    std::string getDebugString() const;

    bool operator==(const TableUpdate&) const = default;

    std::vector<BallUpdate> m_acBallUpdates; ///< Entry i is ball i; entry 0 is the cue ball.
    int m_nTableState = 0;
    int m_nPlayerInTurn = 0;
    int m_nWinnerIndex = 0; ///< Meaningful only after an outcome that ends the game.
    bool m_bBallInHand = false;
    int m_nRuleSetID = 0;
    std::vector<int> m_anRuleSetSpecificStates; ///< Eight-ball: the two players' groups. Otherwise empty.
};

} // namespace pool::logic
