/*
 * Declares a lesson that is driven from outside: the caller chooses a step, and wasShotLegal
 * answers continue or retry without moving on to the next step itself.
 */
#pragma once

#include "simulation/rules/LayoutRules.h"

namespace pool::logic {

/// A scripted lesson: each step sets up a layout, and a shot passes when it pockets exactly one ball.
class TutorialRules final : public LayoutRules {
public:
    static constexpr int nTUTORIAL_SHOT_CONTINUE = 1;
    static constexpr int nTUTORIAL_SHOT_RETRY = 2;

    static constexpr int nSTEP_ONE = 1;
    static constexpr int nSTEP_TWO = 2;
    static constexpr int nSTEP_THREE = 3;
    static constexpr int nSTEP_FOUR = 4;
    static constexpr int nTOUCH_STEP_ONE = 11;
    static constexpr int nTOUCH_STEP_TWO = 12;
    static constexpr int nTOUCH_STEP_THREE = 13;
    static constexpr int nTOUCH_STEP_FOUR = 14;

    explicit TutorialRules(Table& table);

    std::unique_ptr<Rules_i> cloneRuleset(Table& table, int state, int playerInTurn) const override;
    void rackBalls() override;
    int wasShotLegal() override;
    /// The layout, not the live table.
    TableUpdate getTableUpdate() const override { return m_cTableUpdate; }

    std::vector<int> getBallSets() const override { return {1}; }
    bool isLegalDragPosition(double x, double y) const override;
    LogicalBall* getDefaultTargetBall() const override;

    int getStep() const { return m_nStep; }
    void touchStep1();
    // Shares the touch layout, so getStep() reports 12 afterwards, not 2.
    void step2() { touchStep2(); }
    void touchStep2();
    void step3() { step4(); }
    // Both forms of step three set up step four's layout, and getStep() reports 4.
    void touchStep3() { step4(); }
    void step4();

private:
    void beginStep(int step, std::vector<BallUpdate> layout);
    // Leaves m_nStep alone, so a change of step has to go through beginStep.
    void place(std::vector<BallUpdate> layout);

    // Matches the layout that the constructor places.
    int m_nStep = nSTEP_ONE;
};

} // namespace pool::logic
