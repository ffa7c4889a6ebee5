/*
 * Builds, compares and prints table records. Comparison goes from coarse to fine: the table state,
 * turn, winner and ball in hand must match exactly, then the balls must agree within the
 * tolerance, and only then does an exact test of the positions decide between the two kinds of
 * match.
 */
#include "simulation/rules/TableUpdate.h"

#include "simulation/rules/LogText.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace pool::logic {

TableUpdate::TableUpdate(int tableState, int playerInTurn, int winnerIndex, bool ballInHand,
                         std::vector<BallUpdate> balls, int ruleSetId, std::vector<int> ruleSetSpecificStates)
    : m_acBallUpdates(std::move(balls)),
      m_nTableState(tableState),
      m_nPlayerInTurn(playerInTurn),
      m_nWinnerIndex(winnerIndex),
      m_bBallInHand(ballInHand),
      m_nRuleSetID(ruleSetId),
      m_anRuleSetSpecificStates(std::move(ruleSetSpecificStates)) {}

// Stricter than a match within tolerance: positions must be exactly equal.
bool TableUpdate::compareTo(const TableUpdate& other) const {
    return compareToWithTolerance(other) == nSAME;
}

int TableUpdate::compareToWithTolerance(const TableUpdate& other) const {
    if (m_nTableState != other.m_nTableState || m_bBallInHand != other.m_bBallInHand ||
        m_nPlayerInTurn != other.m_nPlayerInTurn || m_nWinnerIndex != other.m_nWinnerIndex)
        return nNOT_SAME;

    // States must be equal, and each coordinate is tested on its own. An x of 10 against 10.000005
    // is close, while 10 against 10.00002 is not. NaN is close to nothing, not even to itself.
    const auto close = [](const BallUpdate& a, const BallUpdate& b) {
        return a.m_nState == b.m_nState && std::abs(a.m_nX - b.m_nX) <= vTOLERANCE &&
               std::abs(a.m_nY - b.m_nY) <= vTOLERANCE;
    };
    // Lists of different lengths are unequal here too, so a missing ball means nNOT_SAME.
    if (!std::ranges::equal(m_acBallUpdates, other.m_acBallUpdates, close))
        return nNOT_SAME;

    const auto exact = [](const BallUpdate& a, const BallUpdate& b) { return a.m_nX == b.m_nX && a.m_nY == b.m_nY; };
    return std::ranges::equal(m_acBallUpdates, other.m_acBallUpdates, exact) ? nSAME : nNOT_SAME_BUT_WITHIN_TOLERANCE;
}

TableUpdate TableUpdate::getCopy() const {
    TableUpdate copy = *this;
    for (BallUpdate& ball : copy.m_acBallUpdates)
        ball = ball.getCopy();
    return copy;
}

std::string TableUpdate::getDebugString() const {
    std::string text = logText("[TABLEUPDATE]{ m_nTableState=", m_nTableState, ", m_nPlayerInTurn=", m_nPlayerInTurn,
                               ", m_nWinnerIndex=", m_nWinnerIndex, ", m_bBallInHand=", m_bBallInHand,
                               ", #BALLUPDATES=", m_acBallUpdates.size(), ", ");
    for (const BallUpdate& ball : m_acBallUpdates)
        text += ball.getDebugString();

    text += logText(", RulesetID=", m_nRuleSetID, ", RulesetSpecificData=[");
    // The exchange hands out the old separator and leaves a comma for the next round, so the
    // values 1 and 2 print as "1,2" and no comma leads or trails.
    const char* separator = "";
    for (const int value : m_anRuleSetSpecificStates)
        text += logText(std::exchange(separator, ","), value);
    return text + "]";
}

} // namespace pool::logic
