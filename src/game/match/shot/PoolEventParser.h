#pragma once

#include "base/Event.h"
#include "game/match/shot/PoolEventTracker.h"

namespace pool::logic {
class LogicalBall;
class Rules_i;
struct PoolEvent;
} // namespace pool::logic

namespace quorvel {

/// Counts the shots, pocketed balls and pot streak of one game from the events of its table.
class PoolEventParser {
public:
    /// Nothing is counted before this, or under rules other than eight-ball, nine-ball and the arcade's.
    /// The rules must last until the next call.
    void newGame(const pool::logic::Rules_i* rules);
    void takeShot(int playerIndex);
    void timeOut(int playerIndex);
    void consumeEvent(const pool::logic::PoolEvent& event);
    void shotDone();

    /// Both are 0 for an index that is no player's.
    int getBallsPocketed(int playerIndex) const;
    int getShotsTaken(int playerIndex) const;
    int getNumberOfBallsPocketedThisShot() const { return m_nBallsPocketedInThisShot; }
    int getNumberOfBallsPocketedThisTurn() const { return m_nBallsPocketedThisTurn; }
    /// The pot streak. A pot counts when it ends and again when the next shot starts, as the stored records expect.
    int getNumberOfConsecutiveBallsPocketed() const { return m_nCosecutiveShotsWithBallsPocketed; }
    const PoolEventTracker& tracker(int ballNumber) const;

    /// The shooter pocketed a ball of their own: its number, and the counts of this shot and this turn.
    Event<int, int, int> ballPocketed;

private:
    void beginShot(int playerIndex);
    void trackContacts();
    void countPocketed(const pool::logic::LogicalBall& ball);
    bool isShootersOwn(const pool::logic::LogicalBall& ball) const;

    const pool::logic::Rules_i* m_cRules = nullptr;
    std::vector<PoolEventTracker> m_acEventTrackers;
    std::size_t m_contactsTracked = 0;
    std::array<int, 2> m_anShotsTaken{};
    std::array<int, 2> m_anTotalBallsPocketed{};
    int m_nCurrentPlayerIndex = -1;
    int m_nCosecutiveShotsWithBallsPocketed = 0;
    int m_nBallsPocketedInThisShot = 0;
    int m_nBallsPocketedThisTurn = 0;
};

} // namespace quorvel
