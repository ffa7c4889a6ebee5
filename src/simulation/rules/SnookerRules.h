#pragma once

#include "simulation/rules/Rules_i.h"

namespace pool::logic {

/// The beginnings of snooker: it judges only the first contact, and keeps no score, turn or table state.
class SnookerRules final : public Rules_i {
public:
    // The first seven equal the classifications of the snooker set.
    static constexpr int nTARGET_RED = 1;
    static constexpr int nTARGET_YELLOW = 2;
    static constexpr int nTARGET_GREEN = 3;
    static constexpr int nTARGET_BROWN = 4;
    static constexpr int nTARGET_BLUE = 5;
    static constexpr int nTARGET_PINK = 6;
    static constexpr int nTARGET_BLACK = 7;
    static constexpr int nTARGET_COLOR = 8;

    static constexpr int nSTATE_BREAKING = 1;
    static constexpr int nSTATE_PLAYING_RED = 2;
    static constexpr int nSTATE_PLAYING_COLOR = 3;
    static constexpr int nSTATE_PLAYING_END_GAME = 4;

    static constexpr int nWRONG_FIRST_CONTACT = 1;

    explicit SnookerRules(Table& table) : Rules_i(table) {}

    std::unique_ptr<Rules_i> cloneRuleset(Table& table, int state, int playerInTurn) const override;
    void clearTable() override {}
    int wasShotLegal() override;
    void updateBallsFromServer(const TableUpdate& /*update*/) override {}
    TableUpdate getTableUpdate() const override { return {}; }

    int getNumberOfPlayers() const override { return 2; }
    int getNumberOfBalls() const override { return 22; }
    int getLowestBall() const override { return 0; }
    std::vector<int> getBallSets() const override { return {}; }
    bool isTargetBallLegal(const LogicalBall& /*target*/) const override { return false; }

    /// Both count every ball of the table, in play or not.
    int getLowestClassificationOnTable() const;
    int getNumberOfRedBallsOnTable() const;

    // The rule set never changes these itself, and judges nothing in state 0.
    int m_nState = 0;
    int m_nLowestBallClassificationOnTable = 0;

private:
    bool isRightFirstContact(const LogicalBall* ball) const;
};

} // namespace pool::logic
