#pragma once

#include "simulation/rules/TableUpdate.h"

#include <memory>
#include <vector>

namespace pool::logic {

class LogicalBall;
class Table;

/// The base of every rule set, which turns what a shot did on its table into the game's decisions.
///
/// A match calls `rackBalls` and `newGame`, then `wasShotLegal` once after each shot has come to rest. The defaults
/// are those of a game for one player with no break, no ball in hand and no groups. The rule set does not own its
/// table and must not be used once the table is gone.
class Rules_i {
public:
    static constexpr int nRULES_NINE_BALL = 1;
    static constexpr int nRULES_EIGHT_BALL = 2;
    static constexpr int nRULES_SNOOKER = 3;
    static constexpr int nRULES_NINE_BALL_PRACTICE = 4;
    static constexpr int nRULES_FREE_PRACTICE = 5;
    static constexpr int nRULES_QUEST = 6;
    static constexpr int nRULES_HALBRIN = 7;
    static constexpr int nRULES_HALBRIN_NINEBALL = 8;

    Rules_i(const Rules_i&) = delete;
    Rules_i& operator=(const Rules_i&) = delete;
    virtual ~Rules_i() = default;

    /// A rule set of the same kind on another table; `updateBallsFromServer` gives it a position.
    virtual std::unique_ptr<Rules_i> cloneRuleset(Table& table, int state, int playerInTurn) const = 0;

    virtual void clearTable();
    virtual void rackBalls();
    /// Puts the balls back to the fixed layout, where the game has one.
    virtual void rollback() {}
    /// Every player index is a position in the caller's list of `playerCount` participants.
    virtual void newGame(int /*playerCount*/) {}

    /// Judges the shot that has just come to rest, acts on it and returns its outcome code.
    virtual int wasShotLegal() = 0;
    /// Whether this outcome code decides a game, so that `getWinnerIndex` holds.
    virtual bool endsGame(int /*outcome*/) const { return false; }
    virtual void giveTurnTo(int /*playerIndex*/) {}
    /// The player in turn ran out of time.
    virtual void timeout(const TableUpdate& /*lastKnownGood*/) {}

    /// Takes over a table state. One that does not fit this game is logged and changes nothing.
    virtual void updateBallsFromServer(const TableUpdate& update) = 0;
    virtual TableUpdate getTableUpdate() const = 0;

    virtual int getNumberOfPlayers() const { return 1; }
    virtual int getNumberOfBalls() const = 0;
    virtual int getPlayerInTurn() const { return 0; }
    virtual int getWinnerIndex() const { return 0; }
    virtual bool isBreak() const { return false; }
    virtual int getLowestBall() const { return -1; }
    virtual std::vector<int> getFouls() const { return {}; }
    virtual std::vector<int> getBallSets() const { return {0}; }
    /// The numbers of the group's balls that are no longer in play.
    virtual std::vector<int> getBallsPocketed(int /*group*/) const { return {}; }

    virtual bool isTargetBallLegal(const LogicalBall& /*target*/) const { return true; }
    virtual bool isLegalDragPosition(double /*x*/, double /*y*/) const { return false; }
    /// The ball that the cue points at when a turn starts, if any.
    virtual LogicalBall* getDefaultTargetBall() const { return nullptr; }

    /// Null when the table has no such ball.
    LogicalBall* getLogicalBall(int number) const;
    Table& getTable() const { return m_cPoolTable; }

protected:
    explicit Rules_i(Table& table) : m_cPoolTable(table) {}

    Table& m_cPoolTable;
};

} // namespace pool::logic
