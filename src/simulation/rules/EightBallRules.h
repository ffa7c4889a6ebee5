/*
 * Declares the eight-ball rules along with the numbers they exchange with the outside. State and
 * group values travel in table records, foul reasons go to the log, and outcome codes are what
 * wasShotLegal returns. Turn, winner and foul handling build on the base class.
 */
#pragma once

#include "simulation/rules/TurnBasedRules.h"

namespace pool::logic {

/// Eight-ball: the first ball pocketed after the break assigns the groups; clear yours, then pocket the eight.
class EightBallRules final : public TurnBasedRules {
public:
    static constexpr int nRULESET = nRULES_EIGHT_BALL;

    // Written to records as plain numbers and read back as such, so renumbering them would change
    // the meaning of records exchanged with peers.
    static constexpr int nSTATE_BREAK = 0;
    static constexpr int nSTATE_TABLE_OPEN = 1;
    static constexpr int nSTATE_TABLE_CLOSED = 2;

    // The groups equal the classifications of the eight-ball set.
    static constexpr int nBALLS_NONE = -1;
    // closeTable hands out solids and stripes as a pair; the eight replaces either once that group
    // has no ball left in play.
    static constexpr int nBALLS_SOLIDS = 1;
    static constexpr int nBALLS_STRIPED = 2;
    static constexpr int nBALLS_EIGHT = 3;

    // Passed to foul() as its reason, separately from the outcome codes below.
    static constexpr int nFOUL_CUE_BALL_POCKETED = 1;
    static constexpr int nFOUL_NOT_LEGAL_BREAK = 2;
    static constexpr int nFOUL_NO_CONTACT = 3;
    static constexpr int nFOUL_ILLIGAL_CONTACT = 4;
    static constexpr int nFOUL_NO_BALLS_DRIVEN_TO_RAIL_AFTER_CONTACT = 5;

    // One code per way a judged shot can end. endsGame is true for 100005 and 100011 alone, so a
    // new code that ends the game must be added there.
    static constexpr int nBREAK_FOUL_CUE_BALL_POCKETED = 100001;
    static constexpr int nBREAK_FOUL_NOT_LEGAL_BREAK = 100002;
    static constexpr int nBREAK_LEGAL_CONTINUE = 100003;
    static constexpr int nBREAK_LEGAL_OTHER_PLAYER = 100004;
    static constexpr int nOPEN_TABLE_GAME_OVER_WINNER_FOUND = 100005;
    static constexpr int nOPEN_TABLE_FOUL_CUE_BALL_POCKETED = 100006;
    static constexpr int nOPEN_TABLE_FOUL_NO_CONTACT = 100007;
    static constexpr int nOPEN_TABLE_FOUL_ILLEGAL_CONTACT = 100008;
    static constexpr int nOPEN_TABLE_LEGAL_SHOT_CONTINUE = 100009;
    static constexpr int nOPEN_TABLE_LEGAL_SHOT_OTHER_PLAYER = 100010;
    static constexpr int nCLOSED_TABLE_GAME_OVER_WINNER_FOUND = 100011;
    static constexpr int nCLOSED_TABLE_FOUL_CUE_BALL_POCKETED = 100012;
    static constexpr int nCLOSED_TABLE_FOUL_NO_CONTACT = 100013;
    static constexpr int nCLOSED_TABLE_FOUL_ILLEGAL_CONTACT = 100014;
    /// Also the open table's code for a shot that reaches no cushion.
    static constexpr int nCLOSED_TABLE_FOUL_NO_BALLS_DRIVEN_TO_RAIL_AFTER_CONTACT = 100015;
    static constexpr int nCLOSED_TABLE_LEGAL_SHOT_CONTINUE = 100016;
    static constexpr int nCLOSED_TABLE_LEGAL_SHOT_OTHER_PLAYER = 100017;
    static constexpr int nBREAK_EIGHT_BALL_POCKETED = 100018;

    explicit EightBallRules(Table& table) : TurnBasedRules(table) {}

    std::unique_ptr<Rules_i> cloneRuleset(Table& table, int state, int playerInTurn) const override;
    void newGame(int playerCount) override;
    int wasShotLegal() override;
    bool endsGame(int outcome) const override;
    void updateBallsFromServer(const TableUpdate& update) override;
    TableUpdate getTableUpdate() const override;

    // Counts the object balls, without the cue ball.
    int getNumberOfBalls() const override { return 15; }
    bool isBreak() const override { return m_nState == nSTATE_BREAK; }
    std::vector<int> getBallSets() const override { return m_anPlayerBallSets; }
    std::vector<int> getBallsPocketed(int group) const override;
    bool isTargetBallLegal(const LogicalBall& target) const override;
    LogicalBall* getDefaultTargetBall() const override;

    void foul(int reason);
    int countBallsLeft(int group) const;
    // Takes the index unchecked; one without a group entry makes groupInTurn throw at its next
    // use.
    void setTurnOwner(int playerIndex) { m_nPlayerInTurn = playerIndex; }

private:
    // The judges read the table's shot results, which must still be those of the shot being
    // judged.
    int judgeBreak();
    int judgeOpenTable();
    int judgeClosedTable();
    // Returns the given outcome unchanged, so that a judge can charge the foul and finish in one
    // statement.
    int foulWith(int reason, int outcome);
    int scratch(int outcome);
    void closeTable(int shooterGroup);
    void promoteClearedGroups();
    int groupInTurn() const;

    std::vector<int> m_anPlayerBallSets{nBALLS_NONE, nBALLS_NONE}; ///< Never fewer than the two a record carries.
};

} // namespace pool::logic
