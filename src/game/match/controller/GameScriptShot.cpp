// The way of one shot, whoever takes it: release, stroke, simulation and judgement.
#include "game/hud/InGameHudView.h"
#include "game/match/GameScript.h"
#include "game/match/controller/MatchTexts.h"
#include "game/match/table/TableView.h"
#include "simulation/rules/EightBallRules.h"
#include "simulation/table/Table.h"

#include <cmath>

namespace quorvel {

using namespace pool::logic;

namespace {

constexpr double vANIMATE_CUE_RELEASE_TIME = 0.25;
constexpr double vGAME_OVER_EFFECT_TIME = 2;
/// Below this, letting go of the notch calls the shot off.
constexpr float weakestShot = 0.01F;

} // namespace

// Lists the states in which the local player holds the cue. Releasing the notch, sending the aim
// and timing out all depend on it, so a new state with a playable cue must be added here.
bool GameScript::mayShoot() const {
    return m_cState == State::BREAK || m_cState == State::TAKE_SHOT || m_cState == State::QUICKPLAY_BOT_GAME_PLAY ||
           m_cState == State::FTUE_GAME_PLAY || m_cState == State::ARCADE_GAME_PLAY;
}

void GameScript::handCueToPlayer() {
    MatchControls::resetUserInteracting();
    m_controls.resetSpin();
    m_controls.enableCueAndControls();
    m_controls.pointCueAtClosestLegalBall();
    showOwnAim();
}

void GameScript::showOwnAim() {
    m_skin.updateCueGraphics(equippedCue().m_nCueID);
    m_scene.table->updateAllVisualPoolBalls();
}

void GameScript::callbackFromPowerControl_shotTaken(float power, float error) {
    // The guided break is struck at full power however far the notch was pulled, so even a release
    // below weakestShot counts.
    if (m_tutorialBreak.isRunning())
        power = 1;
    // A release at 0.005 is called off, one at 0.01 is played. After a shot the state has
    // advanced, so a second release does nothing.
    if (!mayShoot() || power < weakestShot)
        return;
    const LogicalBall& cueBall = *table().getCueBall();
    m_cTakeShotParameters.setInitialValues(power, m_controls.shotAngle() + error, -getSpinX(), getSpinY(),
                                           cueBall.getXPosition(), cueBall.getYPosition());
    // Derives the actual values from the initial ones set above. These are what sendOwnShot puts
    // on the wire.
    CueParameterConverter::applyCueParameters(m_cTakeShotParameters);
    m_vAnimateCueReleasePower = power;
    m_controls.freeze();
    m_scene.hud->StopTimerPlayer();
    advance();
}

void GameScript::takeOpponentsShot(const TakeShotParameters& shot) {
    m_cTakeShotParameters = shot;
    // An opponent's shot brings only its actual power. Dividing by the maximum returns it to the
    // scale of the notch: half the maximum animates like a notch at 0.5.
    m_vAnimateCueReleasePower =
        static_cast<float>(shot.m_vActualPower / PoolConstants_i::vCUE_DEFAULT_PROPERTIES_MAX_POWER);
    m_scene.hud->StopTimerOpponent();
    advance();
}

// Every peer does this before every shot: it can nudge a cue ball that touches another ball.
void GameScript::placeCueBall() {
    table().respotBall(*table().getCueBall(), m_cTakeShotParameters.m_vCueBallX, m_cTakeShotParameters.m_vCueBallY,
                       Table::nRESPOT_RULE_FIND_BEST_FIT);
    m_scene.table->updateAllVisualPoolBalls();
}

// Own, opponent's and tutorial shots all come through here, so the cue ball is set by the same
// rule before each of them.
void GameScript::prepareShot() {
    placeCueBall();
    stopTimers();
    advance();
}

void GameScript::animateCueRelease() {
    const double progress = secondsInState() / vANIMATE_CUE_RELEASE_TIME;
    if (progress < 1) {
        // A quarter of a cosine takes the cue from its full pull to 0, slowly at first and fastest
        // at the ball. Half way, at 0.125 s, the factor is about 0.71, so a power of 0.8 leaves
        // about 0.57.
        const auto pullBack = static_cast<float>(std::cos(progress * PoolConstants_i::vHALF_PI));
        m_controls.poseCue(m_vAnimateCueReleasePower * pullBack, m_cTakeShotParameters.m_vActualAngle);
        return;
    }
    m_controls.disableCueAndControls();
    advance();
}

void GameScript::startShot() {
    const int shooter = rules().getPlayerInTurn();
    // The shooter and the own group are noted before the shot, because the rules may change both
    // once it is judged; the turn and group banners compare against them.
    m_nPlayerIndexInTurnPriorToRunningShot = shooter;
    m_ownGroupBeforeShot = ballGroupOf(rules(), m_ownIndex);
    m_feedback.beginShot(m_cTakeShotParameters.m_vInitialPower, shooter == m_ownIndex ? equippedCue() : m_opponentsCue);
    m_playback.start(table(), m_cTakeShotParameters);
    m_cPoolEventParser.takeShot(shooter);
    advance();
}

void GameScript::runShot() {
    const bool moving = m_playback.advance(table());
    // All events of this step go to the parser and the feedback before the shot is judged, so
    // wasShotLegal is asked only when the last of them has been consumed.
    while (const auto event = table().m_cEventDispatcher.getNextEvent()) {
        m_cPoolEventParser.consumeEvent(*event);
        m_feedback.consumeEvent(*event, rules());
    }
    if (!moving) {
        m_nRulesetWasShotLegalOutcome = rules().wasShotLegal();
        advance();
    }
    m_scene.table->updateAllVisualPoolBalls();
}

// Relies on the outcome that runShot stored when the balls came to rest, and is called once per
// shot by whoever judges it.
bool GameScript::finishShot() {
    m_cPoolEventParser.shotDone();
    m_feedback.updatePocketedBalls(rules(), m_ownIndex);
    return rules().endsGame(m_nRulesetWasShotLegalOutcome);
}

bool GameScript::announceGroup(std::string_view foul) const {
    const int group = ballGroupOf(rules(), m_ownIndex).value_or(EightBallRules::nBALLS_NONE);
    // Speaks only if this shot took the own group from none to solids or stripes. A group held
    // before, or a game without groups, gives false, and the caller is free to show its own
    // banner.
    if (m_ownGroupBeforeShot != EightBallRules::nBALLS_NONE ||
        (group != EightBallRules::nBALLS_SOLIDS && group != EightBallRules::nBALLS_STRIPED))
        return false;
    showBanner(group == EightBallRules::nBALLS_SOLIDS ? match_text::cYOUR_ARE_SOLIDS : match_text::cYOUR_ARE_STRIPES,
               foul);
    return true;
}

void GameScript::playWinningEffect(bool playerWon) {
    // Tells the handler of MSGGameOver that the effect has been shown, so the server's message
    // does not play it again.
    m_bHasInvokedPlayerDidWinVFX = true;
    m_controls.disableCueAndControls();
    stopTimers();
    m_scene.hud->SetOpponentCueId(m_opponentsCue.m_nCueID);
    const CueIDAndLevel winnersCue = playerWon ? equippedCue() : m_opponentsCue;
    m_scene.hud->PlayerDidWinVFX(playerWon, 0, winnersCue.m_nCueID, winnersCue.m_nLevel);
}

void GameScript::runGameOverEffect() {
    if (secondsInState() < vGAME_OVER_EFFECT_TIME)
        return;
    hideAllGameElements();
    advance();
}

} // namespace quorvel
