/*
 * Sets up a game that can be played without a server: it fills the shared TableState with a table
 * and a racked ruleset, then has the view draw the balls and gives the cue to the player. The
 * static accessors read that same shared state, so they need a PracticeTable to have been made
 * first. Tests move the logical balls through arrange, which also refreshes the drawn ones.
 */
#pragma once

#include "game/match/controls/CueScript.h"
#include "game/match/table/TableState.h"
#include "game/match/table/TableView.h"
#include "game/model/cues/CueStatTool.h"
#include "simulation/math/FastMath.h"
#include "simulation/rules/EightBallRules.h"
#include "simulation/table/EightByFourTableProperty.h"
#include "simulation/table/Table.h"
#include "simulation/table/racks/BallProperties8Ball.h"

#include <map>

namespace quorvel {

/// A racked game of eight-ball on a `MatchStage`, with the controls in the player's hands and no controller.
struct PracticeTable {
    explicit PracticeTable(const Ref<SceneObject>& root) : stage(root) {
        using namespace pool::logic;
        // A fixed seed makes the random draws that follow repeat from run to run.
        pool::fixedpoint::FastMath::seedRandom(1);
        CueStatTool::getCueStatTool().setBaseStats(600, 1000, 0.5F, 1, 20, 40, 30, 60, 10, 40, 0.2F);
        TableState& state = TableState::Instance();
        // The table must exist before the ruleset, which is built on it, and both must be in the
        // shared state before the view is asked to draw the balls.
        state.m_cTable = std::make_shared<Table>(std::make_shared<EightByFourTableProperty>(),
                                                 std::make_shared<BallProperties8Ball>());
        state.m_cRuleset = std::make_shared<EightBallRules>(*state.m_cTable);
        state.m_cRuleset->rackBalls();
        state.m_cRuleset->newGame(2);
        state.m_bIsLocalPlayerInTurn = true;

        view->createUnitConverter();
        view->createVisualPoolBalls();
        view->updateAllVisualPoolBalls();
        cue->setStatePlayerControlsCue();
        cue->showGuidelines();
        cue->setAngles(-90, 0);
        showControls(true);
    }

    template <class T>
    Ref<T> part() const {
        return stage->componentInChildren<T>(Search::All);
    }

    static pool::logic::Table& table() { return *TableState::Instance().m_cTable; }
    // The argument is an index into getBalls(), and at() throws when it is out of range.
    static pool::logic::LogicalBall& ball(std::size_t number) { return table().getBalls().at(number); }

    void showControls(bool shown) const {
        stage->findChild("PowerBar")->setActive(shown);
        stage->findChild("AngleWheel")->setActive(shown);
    }

    /// Leaves only these balls on the table, with none in hand.
    void arrange(const std::map<int, Vec2>& places) const {
        // Visits every ball, so one that is missing from the map is taken off the table wherever
        // it was before. A number in the map that no ball has is ignored.
        for (pool::logic::LogicalBall& ball : table().getBalls()) {
            ball.setMovable(false);
            if (const auto place = places.find(ball.getNumber()); place != places.end())
                ball.spot(place->second.x, place->second.y);
            else
                ball.setState(pool::logic::LogicalBall::nSTATE_OFF_TABLE);
        }
        view->updateAllVisualPoolBalls();
    }

    // Must stay declared before view and cue: their initialisers call part(), which searches the
    // stage, and members are initialised in the order of declaration.
    Ref<SceneObject> stage;
    Ref<TableView> view = part<TableView>();
    Ref<CueScript> cue = part<CueScript>();
};

} // namespace quorvel
