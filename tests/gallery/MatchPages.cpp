#include "driver/Gallery.h"
#include "driver/Sight.h"
#include "game/match/GameScript.h"
#include "game/match/controls/CueScript.h"
#include "game/match/table/TableState.h"
#include "game/match/table/TableView.h"
#include "simulation/math/FastMath.h"
#include "simulation/rules/EightBallRules.h"
#include "simulation/table/Table.h"

#include <numbers>

namespace quorvel {
namespace {

/// The cue and its shadow are drawn before, and so under, every part of the display they can reach.
void expectCueUnderDisplay() {
    const drive::Sight sight;
    const auto last = [&](std::string_view target) {
        const auto found = sight.find(target);
        if (found.empty())
            throw drive::Failure(fmt::format("{} is not on screen", target));
        return found.back();
    };
    const std::size_t cue = std::max(last("CueShadow"), last("Cue"));
    for (const char* part :
         {"InGameHud/Opponent", "InGameHud/Player", "InGameHud/PrizePot", "SpinButton", "PowerBar", "AngleWheel"})
        if (last(part) < cue)
            throw drive::Failure(fmt::format("the cue is drawn over {}", part));
}

} // namespace

// A practice match with the cue ball near a corner and the cue drawn fully back, reaching past the table.
GALLERY_PAGE(MatchCueReach) {
    page.run("server preset regular");
    page.startGame();
    page.run("gone PleaseWaitDialogAsLoader\ntap NS0/Play\nwait InGameHud/PrizePot\nseconds 3");
    struct Reach {
        float x, y, angle;
        const char* name;
    };
    const auto cue = findComponent<CueScript>();
    for (const Reach reach :
         {Reach{100, 45, -170, "opponent"}, Reach{100, 30, 80, "spin"}, Reach{-100, 0, -90, "power"}}) {
        TableState::Instance().m_cTable->getBalls().at(0).spot(reach.x, reach.y);
        findComponent<TableView>()->updateAllVisualPoolBalls();
        cue->setAngles(reach.angle, 0);
        cue->setPower(1);
        page.frames(2);
        expectCueUnderDisplay();
        page.shot(reach.name);
    }
}

// A practice break at the full power of the first cue, from the kitchen into a full rack, that drops a ball: alone it
// keeps the turn without a word; with the cue ball after it the turn passes, and the banner says why.
GALLERY_PAGE(MatchBreakThatPots) {
    using pool::logic::EightBallRules;
    page.run("server preset regular");
    page.startGame();
    page.run("gone PleaseWaitDialogAsLoader\ntap NS0/Play\nwait InGameHud/PrizePot");
    const auto script = findComponent<GameScript>();
    const auto cue = findComponent<CueScript>();
    TableState& state = TableState::Instance();
    const struct {
        const char* name;
        double cueBallY;
        float angle;
        int potted;
        bool passes;
    } breaks[] = {{"clean", -10, 0.06F, 6, false}, {"scratch", -25, 0.06F, 15, true}};
    for (const auto& shot : breaks) {
        page.driver().waitUntil([&] { return script->mayShoot(); }, "the player's turn", 120);
        // The rule set's own rack, with the player breaking.
        auto& rules = dynamic_cast<EightBallRules&>(*state.m_cRuleset);
        rules.newGame(2);
        rules.giveTurnTo(0);
        pool::fixedpoint::FastMath::seedRandom(1);
        rules.rackBalls();
        state.m_cTable->getBalls().at(0).spot(-70, shot.cueBallY);
        findComponent<TableView>()->updateAllVisualPoolBalls();
        cue->setAngles(0, (shot.angle - std::numbers::pi_v<float> / 2) * 180 / std::numbers::pi_v<float>);
        page.frames(1);
        script->callbackFromPowerControl_shotTaken(1, 0);
        page.driver().waitUntil([&] { return !rules.isBreak(); }, "the break to be judged", 60);
        if (shot.passes) {
            page.run("wait Banner/Title\nexpect Banner/Title \"OPPONENT'S TURN\"\n"
                     "expect Banner/Description \"CUE BALL POCKETED\"\nseconds 1");
        } else {
            page.run("never \"OPPONENT'S TURN\" 2");
            if (rules.getPlayerInTurn() != 0 || !script->mayShoot())
                throw drive::Failure("a clean break that potted a ball lost the turn");
        }
        if (state.m_cTable->getBalls().at(shot.potted).getState() != pool::logic::LogicalBall::nSTATE_POCKETED)
            throw drive::Failure(fmt::format("the {} break did not pot the {}", shot.name, shot.potted));
        page.shot(shot.name);
    }
}

} // namespace quorvel
