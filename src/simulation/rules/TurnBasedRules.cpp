/*
 * Keeps the turn, the winner and the foul counters for games in which players alternate. Every
 * change of turn made by a shot or a timeout goes through giveTurnTo, which wraps the index;
 * adoptTurn instead takes the index from a record after checking it. newGame must come first,
 * since no turn can be given while the player count is 0.
 */
#include "simulation/rules/TurnBasedRules.h"

#include "simulation/SimulationLog.h"
#include "simulation/rules/LogText.h"
#include "simulation/rules/Referee.h"

namespace pool::logic {

void TurnBasedRules::newGame(int playerCount) {
    m_nPlayerCount = playerCount > 0 ? playerCount : 0;
    // Without players there are still counters for the default number, so that adoptTurn has a
    // range to check against.
    m_anFouls.assign(static_cast<std::size_t>(playerCount > 0 ? playerCount : getNumberOfPlayers()), 0);
    // An earlier game with more players may have left an index that no longer exists.
    if (m_nPlayerInTurn >= std::ssize(m_anFouls))
        m_nPlayerInTurn = 0;
    referee::confineToKitchen(m_cPoolTable);
}

void TurnBasedRules::giveTurnTo(int playerIndex) {
    if (m_nPlayerCount == 0) {
        SimulationLog::info(
            logText("Failed to give player: ", playerIndex, " the turn because the player list is empty"));
        return;
    }
    // The remainder of a negative number is negative in C++, hence the second step: with 2
    // players, -1 gives (-1 + 2) % 2 = 1, and 2 gives 0.
    m_nPlayerInTurn = (playerIndex % m_nPlayerCount + m_nPlayerCount) % m_nPlayerCount;
}

void TurnBasedRules::timeout(const TableUpdate& lastKnownGood) {
    // Restoring must come before passing the turn, because the record may bring its own player in
    // turn.
    updateBallsFromServer(lastKnownGood);
    giveTurnToNextPlayer();
    referee::cueBall(m_cPoolTable).setMovable(true);
}

bool TurnBasedRules::isLegalDragPosition(double x, double y) const {
    return referee::isLegalCueBallSpot(m_cPoolTable, x, y);
}

int TurnBasedRules::getPlayerNotInTurnIndex() const {
    return m_nPlayerCount == 0 ? m_nPlayerInTurn + 1 : (m_nPlayerInTurn + 1) % m_nPlayerCount;
}

// All checks come before the first assignment, so a refused record changes nothing. The balls are
// only checked here; placing them is left to the caller.
bool TurnBasedRules::adoptTurn(const TableUpdate& update) {
    if (!referee::acceptBalls(m_cPoolTable, update))
        return false;
    // The winner goes unchecked: it means nothing while the game runs, so a peer may put anything there.
    if (update.m_nPlayerInTurn < 0 || update.m_nPlayerInTurn >= std::ssize(m_anFouls)) {
        referee::logRefusal(update, "a player in turn who is not in the game");
        return false;
    }
    m_nState = update.m_nTableState;
    m_nPlayerInTurn = update.m_nPlayerInTurn;
    m_nWinnerIndex = update.m_nWinnerIndex;
    return true;
}

void TurnBasedRules::passTurnWithBallInHand() {
    giveTurnToNextPlayer();
    referee::openWholeTable(m_cPoolTable);
    referee::cueBall(m_cPoolTable).setMovable(true);
}

int TurnBasedRules::keepTurn(int outcome) {
    giveTurnToThisPlayer();
    return outcome;
}

int TurnBasedRules::passTurn(int outcome) {
    giveTurnToNextPlayer();
    return outcome;
}

} // namespace pool::logic
