#pragma once

#include "simulation/rules/Rules_i.h"

namespace pool::logic {

/// What eight-ball and nine-ball share: a table state, a turn that goes round, ball in hand and a winner.
class TurnBasedRules : public Rules_i {
public:
    void newGame(int playerCount) override;
    /// The index wraps round the players; without players nothing changes.
    void giveTurnTo(int playerIndex) override;
    void timeout(const TableUpdate& lastKnownGood) override;

    int getNumberOfPlayers() const override { return 2; }
    int getPlayerInTurn() const override { return m_nPlayerInTurn; }
    int getWinnerIndex() const override { return m_nWinnerIndex; }
    std::vector<int> getFouls() const override { return m_anFouls; }
    bool isLegalDragPosition(double x, double y) const override;

    void giveTurnToThisPlayer() { giveTurnTo(m_nPlayerInTurn); }
    void giveTurnToNextPlayer() { giveTurnTo(m_nPlayerInTurn + 1); }
    int getPlayerNotInTurnIndex() const;
    void gameOverWinnerIs(int playerIndex) { m_nWinnerIndex = playerIndex; }

protected:
    using Rules_i::Rules_i;

    /// Takes over state, turn and winner, or logs why the record cannot be used and returns false.
    bool adoptTurn(const TableUpdate& update);
    void passTurnWithBallInHand();
    /// These two end a legal shot and hand its outcome back.
    int keepTurn(int outcome);
    int passTurn(int outcome);

    int m_nState = 0;
    int m_nPlayerInTurn = 0;
    int m_nWinnerIndex = 0;
    int m_nPlayerCount = 0;           ///< 0 before the first game.
    std::vector<int> m_anFouls{0, 0}; ///< Fouls in a row: a counter for every index that can be in turn.
};

} // namespace pool::logic
