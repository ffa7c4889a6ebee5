#pragma once

#include "simulation/rules/LayoutRules.h"
#include "simulation/rules/QuestData.h"

namespace pool::logic {

/// Judges and scores the one shot of a quest. The partial scores add up from shot to shot until one fails.
class QuestRules final : public LayoutRules {
public:
    static constexpr int nQUEST_FAILED = 40002;
    static constexpr int nQUEST_CLEARED = 40003;

    /// Throws `std::out_of_range` when the quest has more balls than the table.
    QuestRules(Table& table, QuestData quest);

    /// From the ball to the centre of the goal.
    static float distance(const LogicalBall& ball, const QuestData& quest);

    /// A console demonstration: judges a small quest once and prints its ring.
    static void Main();

    std::unique_ptr<Rules_i> cloneRuleset(Table& table, int state, int playerInTurn) const override;
    void rackBalls() override;
    int wasShotLegal() override;
    TableUpdate getTableUpdate() const override;

    int getLowestBall() const override { return 1; }
    std::vector<int> getBallSets() const override { return {0, 0}; }
    LogicalBall* getDefaultTargetBall() const override { return getLogicalBall(getGoalBallIndex()); }

    int getGoalBallIndex() const;
    int getBallHitCushionCount(const LogicalBall& ball) const;
    int getBallMovedCounter(const LogicalBall& ball) const;
    bool hasBallHitCushion(const LogicalBall& ball) const { return getBallHitCushionCount(ball) > 0; }
    bool hasBallMoved(const LogicalBall& ball) const { return getBallMovedCounter(ball) > 0; }

    int getTotalScore() const { return m_nScore; }
    /// Counted outwards from 0; -1 when the goal was missed.
    int getGoalRing() const { return m_nGoalRing; }
    int getGoalScore() const { return m_nGoalScore; }
    bool getGoalStatus() const { return m_bGoalReached; }

    int getCushionScore() const { return m_cCushions.score; }
    bool getCushionStatus() const { return m_cCushions.reached; }
    int getLegalCushions() const { return m_cCushions.legal; }
    int getIllegalCushions() const { return m_cCushions.illegal; }

    int getPocketScore() const { return m_cPockets.score; }
    bool getPocketStatus() const { return m_cPockets.reached; }
    int getLegalPockets() const { return m_cPockets.legal; }
    int getIllegalPockets() const { return m_cPockets.illegal; }

    int getBallScore() const { return m_cBallsHit.score; }
    bool getBallStatus() const { return m_cBallsHit.reached; }
    int getLegalBallsHit() const { return m_cBallsHit.legal; }
    int getIllegalBallsHit() const { return m_cBallsHit.illegal; }

private:
    /// How the shot did on one kind of contact.
    struct Tally {
        int score = 0;
        bool reached = false;
        int legal = 0;   ///< Contacts of the balls that may have them.
        int illegal = 0; ///< Balls that had a contact they may not have.

        void countBall(bool allowed, int contacts);
    };

    void scoreContacts(Tally& tally, const char* kind, std::size_t contacts, int minimum, int scoreEach);
    void scoreGoal();
    int findRing(float distanceToGoal) const;
    void countContacts();
    int verdict();

    QuestData m_cQuestData;
    int m_nScore = 0;
    int m_nGoalScore = 0;
    int m_nGoalRing = 0;
    bool m_bGoalReached = false;
    Tally m_cCushions;
    Tally m_cPockets;
    Tally m_cBallsHit;
};

} // namespace pool::logic
