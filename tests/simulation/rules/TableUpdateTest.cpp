/*
 * Checks how two table updates are compared and printed, and how a rule set takes over an update
 * from the server. Comparison and printing work on one constant update, of which each case changes
 * a copy. The server test racks a real game per rule set, feeds it broken updates and then a sound
 * one, and reads the state back through the rules.
 */
#include "simulation/rules/TableUpdate.h"

#include "Positions.h"
#include "simulation/rules/RulesFactory.h"
#include "simulation/table/racks/BallProperties8Ball.h"

#include <gtest/gtest.h>

#include <cmath>

namespace pool::logic {
namespace {

using namespace positions;
using Change = void (*)(TableUpdate&);

// Each ball is given as x, y, state and number. The log test prints this very object, so a change
// here changes the expected text as well.
const TableUpdate sample(1, 0, 0, true, {{0.1, -2, 1, 0}, {30, 4.5, 3, 1}}, 2, {-1, 2});

TEST(TableUpdate, ComparesPositionsWithATolerance) {
    // The rule set ID and its states take no part in the comparison, so wiping both still counts
    // as the same. The tolerance for a position lies between the 5e-6 that passes and the 2e-5
    // that fails.
    const struct {
        const char* name;
        Change change;
        int result;
    } cases[] = {
        {"rule set", [](TableUpdate& u) { u.m_nRuleSetID = 1, u.m_anRuleSetSpecificStates = {}; }, TableUpdate::nSAME},
        {"close", [](TableUpdate& u) { u.m_acBallUpdates[1].m_nY += 5e-6; },
         TableUpdate::nNOT_SAME_BUT_WITHIN_TOLERANCE},
        {"far", [](TableUpdate& u) { u.m_acBallUpdates[1].m_nX -= 2e-5; }, TableUpdate::nNOT_SAME},
        {"not a number", [](TableUpdate& u) { u.m_acBallUpdates[1].m_nX = NAN; }, TableUpdate::nNOT_SAME},
        {"ball state", [](TableUpdate& u) { u.m_acBallUpdates[1].m_nState = 1; }, TableUpdate::nNOT_SAME},
        {"fewer balls", [](TableUpdate& u) { u.m_acBallUpdates.pop_back(); }, TableUpdate::nNOT_SAME},
        {"turn", [](TableUpdate& u) { u.m_nPlayerInTurn = 1; }, TableUpdate::nNOT_SAME},
    };
    for (const auto& [name, change, result] : cases) {
        TableUpdate other = sample;
        change(other);
        EXPECT_EQ(sample.compareToWithTolerance(other), result) << name;
        // The exact comparison runs the other way round and has no tolerance: the 5e-6 shift that
        // is close enough above is a difference here.
        EXPECT_EQ(other.compareTo(sample), result == TableUpdate::nSAME) << name;
    }
}

TEST(TableUpdate, DescribesItselfForTheLog) {
    EXPECT_EQ(sample.getDebugString(),
              "[TABLEUPDATE]{ m_nTableState=1, m_nPlayerInTurn=0, m_nWinnerIndex=0, m_bBallInHand=True, "
              "#BALLUPDATES=2, [BALLUPDATE]{ m_nX=0.1, m_nY=-2, m_nState=1, m_nNumber=0 }"
              "[BALLUPDATE]{ m_nX=30, m_nY=4.5, m_nState=3, m_nNumber=1 }, RulesetID=2, RulesetSpecificData=[-1,2]");
}

TEST(TableUpdate, OneThatDoesNotFitIsLoggedAndChangesNothing) {
    const Change tooManyBalls = [](TableUpdate& u) { u.m_acBallUpdates.emplace_back(); };
    const Change infinite = [](TableUpdate& u) { u.m_acBallUpdates.back().m_nY = INFINITY; };
    // A ball inside a pocket this far out would keep the next shot going for ever.
    const Change far = [](TableUpdate& u) { u.m_acBallUpdates.back() = {1e20, 0, LogicalBall::nSTATE_IN_POCKET, 15}; };
    const Change thirdPlayer = [](TableUpdate& u) { u.m_nPlayerInTurn = 2; };
    const Change negativePlayer = [](TableUpdate& u) { u.m_nPlayerInTurn = -1; };
    const Change oneGroup = [](TableUpdate& u) { u.m_anRuleSetSpecificStates.pop_back(); };
    const Change otherGame = [](TableUpdate& u) { u.m_nRuleSetID = Rules_i::nRULES_NINE_BALL; };
    // Changes are listed per game because a rule set need not refuse the same ones; dropping a
    // group, for instance, is tried on eight-ball alone.
    const std::pair<int, std::vector<Change>> games[] = {
        {Rules_i::nRULES_EIGHT_BALL, {tooManyBalls, infinite, far, thirdPlayer, negativePlayer, oneGroup, otherGame}},
        {Rules_i::nRULES_NINE_BALL, {tooManyBalls, infinite, far, thirdPlayer, negativePlayer}},
        {Rules_i::nRULES_NINE_BALL_PRACTICE, {tooManyBalls, thirdPlayer}},
        {Rules_i::nRULES_FREE_PRACTICE, {tooManyBalls, infinite, far}},
    };
    for (const auto& [id, changes] : games) {
        SCOPED_TRACE(id);
        Table table = makeTable<BallProperties8Ball>();
        const auto rules = makeRules(id, table);
        rules->rackBalls();
        rules->newGame(rules->getNumberOfPlayers());
        const TableUpdate before = rules->getTableUpdate();
        // Differs from the current state in the cue ball's place and the table state, so that an
        // update applied even in part would show.
        TableUpdate sound = before;
        sound.m_acBallUpdates[0].setPosition(-80, 10);
        sound.m_nTableState = 2;
        sound.m_nWinnerIndex = -1;

        ErrorLog errors;
        for (const Change change : changes) {
            TableUpdate broken = sound;
            change(broken);
            rules->updateBallsFromServer(broken);
            // The broken copy also carries the valid changes, so equality with the earlier state
            // proves that these were held back too.
            EXPECT_EQ(rules->getTableUpdate(), before);
        }
        rules->updateBallsFromServer(sound);
        EXPECT_EQ(table.getCueBall()->getXPosition(), -80);
        // One line per refused update and none for the sound one: eight-ball must log seven.
        EXPECT_EQ(errors.lines.size(), changes.size());
    }
}

} // namespace
} // namespace pool::logic
