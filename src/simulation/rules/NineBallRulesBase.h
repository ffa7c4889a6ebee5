#pragma once

#include "simulation/rules/TurnBasedRules.h"

#include <span>
#include <string_view>

namespace pool::logic {

struct BallCollision;

/// The game of nine-ball, for matches and practice: hit the lowest ball first, and pocket the nine to win.
class NineBallRulesBase : public TurnBasedRules {
public:
    static constexpr int nSTATE_BREAK = 1;
    static constexpr int nSTATE_PLAY = 2;
    static constexpr int nBALLS_NONE = -1;

    static constexpr int nBREAK_FOUL_CUE_BALL_POCKETED = 1;
    static constexpr int nBREAK_FOUL_NOT_LEGAL_BREAK = 2;
    static constexpr int nBREAK_LEGAL_CONTINUE = 3;
    static constexpr int nBREAK_LEGAL_OTHER_PLAYER = 4;
    static constexpr int nPLAY_FOUL_NOT_LOWEST_BALL = 5;
    static constexpr int nPLAY_FOUL_NO_BALLS_DRIVEN_TO_RAIL_AFTER_CONTACT = 6;
    static constexpr int nPLAY_FOUL_CUE_BALL_POCKETED = 7;
    static constexpr int nPLAY_LEGAL_SHOT_OTHER_PLAYER = 8;
    static constexpr int nPLAY_LEGAL_SHOT_CONTINUE = 9;
    static constexpr int nPLAY_GAME_OVER_WINNER_FOUND = 10;
    static constexpr int nPLAY_FOUL_NO_BALLS_HIT = 11;
    static constexpr int nBREAK_FOUL_NOT_LOWEST_BALL = 12;
    /// Never answered: a break that pockets the nine is judged like any other.
    static constexpr int nBREAK_LEGAL_CONTINUE_RESPOT_NINE = 13;
    static constexpr int nPLAY_GAME_OVER_WINNER_FOUND_TREE_FOULS = 14;
    static constexpr int nPLAY_FOUL_NOT_LOWEST_BALL_NINE_BALL_RESPOTTED = 15;
    static constexpr int nPLAY_FOUL_NINE_BALL_AND_CUE_BALL_RESPOTTED = 16;

    static std::string_view wasShotLegalResultToString(int code);
    /// The latest stamp among the contacts; 0 when there are none.
    static double getLastCushionCollision(std::span<const BallCollision> contacts);

    void rackBalls() override;
    void newGame(int playerCount) override;
    int wasShotLegal() override;
    bool endsGame(int outcome) const override;

    int getNumberOfBalls() const override { return 9; }
    bool isBreak() const override { return m_nState == nSTATE_BREAK; }
    int getLowestBall() const override;
    std::vector<int> getBallSets() const override { return {0, 0}; }
    bool isTargetBallLegal(const LogicalBall& target) const override;
    LogicalBall* getDefaultTargetBall() const override { return findLowestBall(); }

    /// Returns `reason`, or the game-over code for a player's third foul in a row.
    int foul(int reason);
    virtual LogicalBall* findLowestBall() const;

protected:
    using TurnBasedRules::TurnBasedRules;

    TableUpdate makeRecord(int ruleSetId) const;

    const LogicalBall* m_cLowestBall = nullptr; ///< As it was when the current shot began.

private:
    int judgeBreak();
    int judgePlay();
    int judgeRightContact();
};

} // namespace pool::logic
