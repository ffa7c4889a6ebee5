// The turns of an online game. Both clients play every shot and report it; the server says what comes next.
#include "game/hud/InGameHudView.h"
#include "game/match/GameScript.h"
#include "game/match/controller/MatchTexts.h"
#include "game/match/controls/CueScript.h"
#include "game/match/controls/DraggableNotch.h"
#include "game/match/inbox/GameServerMessageQueue.h"
#include "game/match/table/InfoTextScript.h"
#include "game/match/table/TableView.h"
#include "game/model/tools/QuorvelLogger.h"
#include "game/network/GameEnvironment.h"
#include "game/network/match/GameCommunicator.h"
#include "simulation/rules/Rules_i.h"
#include "simulation/table/Table.h"

namespace quorvel {

using namespace pool::logic;

namespace {

/// The cue's angle that the aim on the wire is measured from.
constexpr float wireAngleOrigin = 270;
/// An honest pack is played out in its two seconds; a longer one must not hold up the shot.
constexpr double longestDrain = 4;

} // namespace

void GameScript::joinGame() {
    GameServerMessageQueue& inbox = GameServerMessageQueue::getGameServerMessageQueue();
    // Messages left over from an earlier game must go before the new communicator is given the
    // same queue, or they would be taken for messages of this game.
    inbox.flushAllMessages();
    const GameLaunchParameters& game = launchParameters();
    const Ref<LoungeCommunicator_i> lounge = GameEnvironment::getLoungeCommunicator();
    m_online.m_cGameCommunicator = std::make_shared<GameCommunicator>(lounge, game.getGameServerID(), game.getGameID(),
                                                                      game.getGameServerMatchingKey(), &inbox);
    if (lounge)
        lounge->setGameCommunicator(m_online.m_cGameCommunicator);
    // The state is entered before the request is sent, because the handler of MSGGameJoined
    // accepts an answer only in this state.
    enterState(State::WAIT_FOR_LOGIN_RESPONSE);
    m_online.m_cGameCommunicator->sendJoinGame(equippedCue().m_nCueID);
}

void GameScript::beginOwnTurn() {
    m_scene.infoText->clearText();
    handCueToPlayer();
    // The first sample is taken after handCueToPlayer has reset the spin and pointed the cue, so
    // the turn is measured from where the cue really starts.
    m_aimSender.beginTurn(sampleAim());
    sendEquippedCueLogic();
    advance();
}

void GameScript::runOwnTurn() {
    processMessagesFromGameServer();
    // The message just handled may have ended the turn. Without this second look, aim would still
    // be sent and the timeout could be counted again.
    if (!mayShoot())
        return;
    m_aimSender.update(sampleAim(), m_online.m_cGameCommunicator.get(), equippedCue().m_nCueID);
    showOwnAim();
    sendEquippedCueLogic();
    // The local clock ends the turn without waiting for the server's timeout message, which then
    // finds mayShoot false and does not end it a second time.
    if (secondsInState() >= m_vTurnTime)
        endOwnTurnUnplayed();
}

// Reached from the local clock and from both timeout messages, each of which first checks that the
// player may still shoot. The rules are not told to change the turn: that waits for the server.
void GameScript::endOwnTurnUnplayed() {
    m_scene.hud->StopTimerPlayer();
    m_cPoolEventParser.timeOut(rules().getPlayerInTurn());
    m_controls.disableCueAndControls();
    enterState(State::NONE);
}

AimSample GameScript::sampleAim() const {
    const LogicalBall& cueBall = *table().getCueBall();
    // The wire carries radians counted from 270 degrees: an angle of 270 is sent as 0, and 360 as
    // 90 degrees, about 1.571. Smaller angles become negative; nothing is wrapped around.
    return {.cue = {(m_scene.cue->getFinalAngle() - wireAngleOrigin) * radiansPerDegree, m_scene.notch->getPower()},
            .english = {getSpinX(), getSpinY()},
            .cueBall = {cueBall.getXPosition(), cueBall.getYPosition()}};
}

void GameScript::sendEquippedCueLogic() {
    const std::int64_t cueID = equippedCue().m_nCueID;
    // exchange stores the new cue and returns the one sent before, so calling this on each pass
    // sends a message only when the cue has changed.
    if (std::exchange(m_online.m_nLastSentEquippedCue, cueID) != cueID)
        m_online.m_cGameCommunicator->sendSetCueInUse(cueID);
}

void GameScript::sendOwnShot() {
    const TakeShotParameters& shot = m_cTakeShotParameters;
    QuorvelLogger::Log("Sending SHOT TAKEN message to server!");
    // If sending throws, the exception is logged and the shot is still played on this side by
    // prepareShot.
    runLogged("Exception caught", [&] {
        // The visual fields get the same actual values as the others. The receiving handler reads
        // only the actual ones and the position of the cue ball.
        m_online.m_cGameCommunicator->sendShotTaken({.cueBallX = shot.m_vCueBallX,
                                                     .cueBallY = shot.m_vCueBallY,
                                                     .angle = shot.m_vActualAngle,
                                                     .visualPower = shot.m_vActualPower,
                                                     .visualEnglishX = shot.m_vActualSpinX,
                                                     .visualEnglishY = shot.m_vActualSpinY,
                                                     .actualPower = shot.m_vActualPower,
                                                     .actualEnglishX = shot.m_vActualSpinX,
                                                     .actualEnglishY = shot.m_vActualSpinY,
                                                     .cueID = equippedCue().m_nCueID});
    });
    prepareShot();
}

void GameScript::beginOpponentsTurn() {
    // Drops what is left of an earlier replay, which would otherwise move the cue in the new turn.
    m_aimReplay.restart();
    m_controls.disableControlsAndSetCueTransparent();
    m_controls.pointCueAtClosestLegalBall();
    m_controls.resetSpin();
    enterState(State::OPPONENT_CONTROLS_CUE);
}

void GameScript::watchOpponent() {
    processMessagesFromGameServer();
    // If the message was the shot itself, the state has moved on, and the rest of the aim is left
    // to drainAim.
    if (m_cState != State::OPPONENT_CONTROLS_CUE)
        return;
    m_skin.updateCueGraphics(m_opponentsCue.m_nCueID);
    replayAim();
}

void GameScript::replayAim() const {
    m_aimReplay.play(m_controls, *table().getCueBall());
    // The replay gets the cue ball along with the controls and can move it, so the drawn balls
    // have to follow.
    m_scene.table->updateAllVisualPoolBalls();
}

// The last moments of a drag are never sent, so only the shot itself says where the cue ball stood.
void GameScript::drainAim() {
    // The shot waits while the recorded aim still moves the cue, but for less than 4 seconds in
    // this state. Then prepareShot puts the cue ball where the shot says it stood.
    if (m_aimReplay.isCueStillMoving() && secondsInState() < longestDrain)
        replayAim();
    else
        prepareShot();
}

void GameScript::reportShot() {
    GameCommunicator& server = *m_online.m_cGameCommunicator;
    // Has to come first: it completes the events of the shot and decides which of the two kinds of
    // report is sent.
    if (finishShot()) {
        enterState(State::RUNNING_GAME_OVER_EFFECT);
        // The rules know the winner as an index, the server as a user ID; the participants are
        // kept in the same order as the players of the rules.
        const std::vector winners{m_online.m_acParticipants.at(rules().getWinnerIndex()).getUserID()};
        if (m_online.m_bIsBreakingShot)
            server.sendBreakOutcomeGameOver(winners);
        else
            server.sendShotOutcomeGameOver(winners);
        playWinningEffect(rules().getWinnerIndex() == m_ownIndex);
        return;
    }

    enterState(State::NONE);
    const int inTurn = rules().getPlayerInTurn();
    QuorvelLogger::Log("Continue game on {} shot!", m_online.m_bIsBreakingShot ? "breaking" : "regular");
    if (m_online.m_bIsBreakingShot)
        server.sendBreakOutcomeContinue(static_cast<std::uint8_t>(inTurn), rules().getTableUpdate());
    else
        server.sendShotOutcomeContinue(static_cast<std::uint8_t>(inTurn), rules().getTableUpdate());

    const std::string foul = getRulesetOutcome(rules(), m_nRulesetWasShotLegalOutcome);
    // The group banner already carries the foul text, so it takes the place of the turn banner. A
    // player who simply stays in turn gets no banner at all.
    if (announceGroup(foul) || inTurn == m_nPlayerIndexInTurnPriorToRunningShot)
        return;
    showBanner(inTurn == m_ownIndex ? match_text::cYOUR_TURN : match_text::cOPPONENT_TURN, foul);
    if (inTurn == m_ownIndex)
        vibrate();
}

bool GameScript::sendCannedChat(int chatID) const {
    // There is no communicator before joinGame, so the caller learns that nothing was sent.
    if (!m_online.m_cGameCommunicator)
        return false;
    m_online.m_cGameCommunicator->sendCannedChat(chatID);
    return true;
}

void GameScript::gameHudViewCallback_playerWantsRematch() const {
    if (m_cState == State::WANNA_PLAY_AGAIN)
        m_online.m_cGameCommunicator->sendPlayAgain(true);
}

void GameScript::gameHudViewCallback_playerWantsToContinue() const {
    if (m_cState != State::WANNA_PLAY_AGAIN)
        return;
    m_scene.hud->UnsubscribePlayerActions();
    m_scene.hud->UnsubscribeOpponentActions();
    GameCommunicator& server = *m_online.m_cGameCommunicator;
    server.sendPlayAgain(false);
    server.sendExitGame();
    // The refusal and the exit are pushed out before the queue is emptied; messages still unread
    // belong to a game this player has left.
    server.flush();
    GameServerMessageQueue::getGameServerMessageQueue().flushAllMessages();
}

} // namespace quorvel
