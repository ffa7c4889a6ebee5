// The arcade: rack after rack against a clock that the rule set keeps.
#include "game/hud/InGameHudView.h"
#include "game/match/GameScript.h"
#include "game/match/controller/MatchTexts.h"
#include "game/model/tools/QuorvelLogger.h"
#include "game/network/GameEnvironment.h"
#include "simulation/rules/HalbrinRules.h"

namespace quorvel {

using pool::logic::HalbrinRules;

namespace {

constexpr double getReadySeconds = 2.5;

} // namespace

// Only for the arcade, where createTable() made these rules. With any other rule set the cast to a
// reference throws std::bad_cast.
HalbrinRules& GameScript::arcadeRules() {
    return dynamic_cast<HalbrinRules&>(rules());
}

void GameScript::launchArcade() {
    m_scene.hud->ArcadeModeReset();
    m_skin.updateCueGraphics(equippedCue().m_nCueID);
    showArcadeMenu();
}

void GameScript::showArcadeMenu() {
    enterState(State::ARCADE_MENU);
    // Builds a fresh table behind the menu, which also puts the scoreboard's rules in place before
    // arcadePlayAgainCallback() can start a game.
    initialize();
    m_scene.hud->ShowGameOverArcadeMode(guarded(this, &GameScript::arcadePlayAgainCallback),
                                        guarded(this, &GameScript::arcadeGotoHomeCallback));
}

void GameScript::arcadePlayAgainCallback() {
    // The menu's buttons count only while it is the current state, so a second tap cannot start
    // the game again.
    if (m_cState == State::ARCADE_MENU)
        enterState(State::ARCADE_INIT_GAME);
}

void GameScript::arcadeGotoHomeCallback() const {
    if (m_cState == State::ARCADE_MENU)
        m_scene.hud->GotoHome();
}

void GameScript::beginArcadeGame() {
    rules().newGame(1);
    advance();
    m_scene.hud->ClearRackRunner();
    showBanner(match_text::cGET_READY);
}

void GameScript::awaitArcadeStart() {
    if (secondsInState() < getReadySeconds)
        return;
    // Shows the starting values by direct calls, without waiting for the rules to report a change.
    m_scoreboard.timeLeftChanged(HalbrinRules::RULES_TIME_FIRST_RACK);
    m_scoreboard.rackChanged(1);
    m_scoreboard.scoreChanged(0);
    advance();
}

void GameScript::beginArcadeTurn() {
    handCueToPlayer();
    advance();
}

void GameScript::runArcadeTurn() {
    showOwnAim();
    // Time can run out while the player is still aiming, with no shot to judge. The check
    // therefore comes before the state is read, so the end is noticed in the same frame.
    arcadeRules().checkTime();
    if (arcadeRules().getState() == HalbrinRules::nSTATE_GAME_OVER)
        enterState(State::ARCADE_PRE_GAME_OVER);
}

void GameScript::judgeArcadeShot() {
    m_scoreboard.showTimeLeft();
    finishShot();
    // The shot is finished first and the clock checked after it, so the state read below takes
    // account of both.
    arcadeRules().checkTime();
    switch (arcadeRules().getState()) {
    case HalbrinRules::nSTATE_PLAYING:
        return enterState(State::ARCADE_PRE_GAME_PLAY);
    case HalbrinRules::nSTATE_COUNTING_TIME_BONUS:
        return enterState(State::ARCADE_PRE_RERACK);
    case HalbrinRules::nSTATE_GAME_OVER:
        return enterState(State::ARCADE_PRE_GAME_OVER);
    // Any other state of the rules leaves the match in the state it is in.
    default:
        return;
    }
}

void GameScript::beginNextRack() {
    arcadeRules().timeBonusCountingDone();
    // Read only after the rules have been told that the counting is over, so the display starts
    // the rack with the time they hold from then on.
    m_scoreboard.showTimeLeft();
    m_scene.hud->ClearRackRunner();
    advance();
}

void GameScript::registerArcadeScore() {
    // Moving on makes this a step that runs once. If the state stayed, onUpdate() would send the
    // score again on the next frame.
    advance();
    QuorvelLogger::Log("Registering final score of: {}", arcadeRules().getScore());
    GameEnvironment::getLoungeCommunicator()->registerArcadeScore(arcadeRules().getScore());
}

} // namespace quorvel
