// What each message of the game server does to an online game.
#include "game/hud/InGameHudView.h"
#include "game/match/GameScript.h"
#include "game/match/controller/MatchTexts.h"
#include "game/match/effects/GameAudioLib.h"
#include "game/match/inbox/GameServerMessageQueue.h"
#include "game/match/inbox/MessageChecks.h"
#include "game/match/table/InfoTextScript.h"
#include "game/match/table/TableView.h"
#include "game/model/tools/QuorvelLogger.h"
#include "game/network/match/GameCommunicator.h"
#include "simulation/rules/Rules_i.h"

namespace quorvel {

using namespace pool::logic;

namespace {

// Joining demands exactly this many participants, and finding the opponent as 1 - m_ownIndex works
// for two players only.
constexpr int playerCount = 2;

// Inherits the call operators of all lambdas given to it, so std::visit chooses among them by
// overload resolution: an exact message type wins over the generic lambda.
template <class... Cases>
struct Overloaded : Cases... {
    using Cases::operator()...;
};
// Lets the compiler deduce the lambda types from the braces, as they cannot be written out.
template <class... Cases>
Overloaded(Cases...) -> Overloaded<Cases...>;

// The server gives times in milliseconds, the timers take seconds. The cast comes before the
// division, so 1500 gives 1.5 and not 1.
float secondsOf(int milliseconds) {
    return static_cast<float>(milliseconds) / 1000;
}

// Counts rather than just finds, because the join check wants this player seated exactly once; the
// other checks need only a result above 0.
std::ptrdiff_t seatsOf(const std::vector<Participant>& players, std::int64_t userID) {
    return std::ranges::count(players, userID, &Participant::getUserID);
}

CueIDAndLevel startingCueOf(const Participant& player) {
    return {player.getStartingCueID(), player.getStartingCueLevel()};
}

} // namespace

// Handles at most one message per call and leaves the rest queued. A handler may change the state,
// so callers such as runOwnTurn and watchOpponent test the state again afterwards.
void GameScript::processMessagesFromGameServer() {
    const auto message = GameServerMessageQueue::getGameServerMessageQueue().getNextMessage();
    if (!message)
        return;
    QuorvelLogger::Log("Received message from server: {} and state is: {}", quorvel::nameOf(*message),
                       nameOf(m_cState));
    // The check comes before the dispatch because the handlers use the content without testing it
    // again. A message that fails is logged and dropped, and the state stays as it was.
    if (isAcceptable(*message))
        std::visit([this](const auto& record) { this->handle(record); }, *message);
    else
        Log::error(fmt::format("Dropping {}, which does not fit this game", quorvel::nameOf(*message)));
}

// Holds the preconditions of the handlers: whoever lets a handler rely on a new field or on an
// earlier message must add the condition here. A type without a case of its own falls to the
// generic lambda and passes, such as the refusal to join, which comes before any participants are
// known.
bool GameScript::isAcceptable(const GameServerMessage& message) const {
    const bool joined = !m_online.m_acParticipants.empty();
    // Empty until the first MSGRackTable. Handlers that dereference it, such as the one for
    // MSGTakeShotTimeout, depend on the test below.
    const auto& rack = m_online.m_cLastKnownGoodTableUpdate;
    const auto isPlayer = [&](std::int64_t userID) { return seatsOf(m_online.m_acParticipants, userID) > 0; };
    // A position in mid-game must have the rule set of the rack, since adoptTable writes it into
    // the rules that createTable made for that rack. Only a new rack may change the rule set.
    const auto fitsRack = [&](const TableUpdate& position) {
        return rack && position.m_nRuleSetID == rack->m_nRuleSetID && isPlayable(position);
    };
    return std::visit(
        Overloaded{
            [](const MSGGameJoined& game) {
                return game.m_acparticipants.size() == playerCount &&
                       seatsOf(game.m_acparticipants, getThisPlayerID()) == 1;
            },
            [&](const MSGGetReady&) { return joined; },
            [&](const MSGRackTable& next) { return isPlayer(next.m_nUserID) && isPlayable(next.m_cTableUpdate); },
            [&](const MSGTakeShot& turn) { return rack && isPlayer(turn.m_nUserID); },
            [&](const MSGTakeShotTimeout&) { return rack.has_value(); },
            [](const MSGShotTaken& taken) { return isPlayable(taken.shot); },
            [](const MSGPackedAimEvent& pack) { return isPlayable(pack); },
            [&](const MSGServerSimulationOutcome&) { return rack.has_value(); },
            [&](const MSGServerIsSimulatingOutcome& outcome) { return fitsRack(outcome.m_cTableUpdate); },
            [&](const MSGResynchTableUpdate& update) { return fitsRack(update.m_cTableUpdate); },
            [&](const MSGGameOver& end) { return !end.m_anWinnerIDs.empty() && isPlayer(end.m_anWinnerIDs.front()); },
            [](const auto&) { return true; },
        },
        message);
}

void GameScript::handle(const MSGGameJoined& message) {
    // A second join answer is ignored, so the seats stay as they are for the rest of the game.
    if (m_cState != State::WAIT_FOR_LOGIN_RESPONSE)
        return;
    const auto& players = m_online.m_acParticipants = message.m_acparticipants;
    // isAcceptable has made sure that this player holds exactly one of two seats, so not being
    // first means being second: own index 1, opponent at index 0.
    m_ownIndex = players.front().getUserID() == getThisPlayerID() ? 0 : 1;
    const Participant& opponent = players.at(1 - m_ownIndex);
    m_opponentsCue = startingCueOf(opponent);
    m_scene.hud->SetPlayerName(players.at(m_ownIndex).getName());
    m_scene.hud->SetOpponentName(opponent.getName());
    showBanner(match_text::cWAITING_FOR_OPPONENT);
    enterState(State::LOGIN_OK);
}

void GameScript::handle(const MSGJoinGameRejected& message) {
    refuse(match_text::joinRejected, message.m_nReason, State::LOGIN_DENIED);
}

void GameScript::handle(const MSGUpdatePlayerStatus& message) {
    const std::int64_t userID = message.m_cParticipant.getUserID();
    // Takes over the cue of the opponent only. This player's own status is passed over, and so is
    // that of a user without a seat.
    if (userID != getThisPlayerID() && seatsOf(m_online.m_acParticipants, userID) > 0)
        m_opponentsCue = startingCueOf(message.m_cParticipant);
}

void GameScript::handle(const MSGGetReady& /*message*/) {
    // Reset even if the state is already GET_READY. Left set from the previous game, it would keep
    // MSGGameOver from playing the winning effect of a rematch.
    m_bHasInvokedPlayerDidWinVFX = false;
    if (m_cState == State::GET_READY)
        return;
    m_scene.hud->HideGameOverOverlay();
    showBanner(match_text::cGET_READY);
    enterState(State::GET_READY);
}

void GameScript::handle(const MSGRackTable& message) {
    // Stays set until the first MSGTakeShot and decides whether reportShot reports a break or a
    // regular shot.
    m_online.m_bIsBreakingShot = true;
    m_online.m_cLastKnownGoodTableUpdate = message.m_cTableUpdate;
    // The order matters: the table is created for the rule set, the new game is started on it, and
    // only then is the server's position laid into it.
    createTable(message.m_cTableUpdate.m_nRuleSetID);
    rules().newGame(playerCount);
    adoptTable(message.m_cTableUpdate);
    m_feedback.clearBottomRail();
    m_scene.sounds->playRandomRackSound(1);
    m_scene.infoText->clearText();

    if (message.m_nUserID == getThisPlayerID()) {
        QuorvelLogger::Log("This player is breaking");
        startOwnTimer(secondsOf(message.m_nBreakTimeout));
        showBanner(match_text::cYOUR_ARE_BREAKING);
        vibrate();
        enterState(State::PRE_BREAK);
    } else {
        QuorvelLogger::Log("Opponent is breaking");
        startOpponentsTimer(secondsOf(message.m_nBreakTimeout));
        showBanner(match_text::cOPPONENT_IS_BREAKING);
        beginOpponentsTurn();
    }
}

void GameScript::handle(const MSGBreakTimeout& /*message*/) {
    // If the turn has already ended by the local clock, the state is no longer BREAK, and the
    // timeout is not counted twice.
    if (m_cState == State::BREAK)
        endOwnTurnUnplayed();
}

void GameScript::handle(const MSGTakeShot& message) {
    m_online.m_bIsBreakingShot = false;
    // A snapshot of the table before the shot, which MSGTakeShotTimeout returns to if the turn
    // runs out.
    m_online.m_cLastKnownGoodTableUpdate = rules().getTableUpdate();
    if (message.m_nUserID == getThisPlayerID()) {
        startOwnTimer(secondsOf(message.m_nShotTimeout));
        enterState(State::PRE_TAKE_SHOT);
    } else {
        startOpponentsTimer(secondsOf(message.m_nShotTimeout));
        beginOpponentsTurn();
    }
}

// Comes for the turn of either player. The rules get the last good table, and what they make of it
// becomes the new one.
void GameScript::handle(const MSGTakeShotTimeout& /*message*/) {
    // Neither a drag nor the replay of one may move the cue ball of the restored table.
    if (mayShoot())
        endOwnTurnUnplayed();
    m_aimReplay.restart();
    rules().timeout(*m_online.m_cLastKnownGoodTableUpdate);
    m_online.m_cLastKnownGoodTableUpdate = rules().getTableUpdate();
}

void GameScript::handle(const MSGShotTaken& message) {
    // The first shot moves the game out of this state, so a repeated one ends here.
    if (m_cState != State::OPPONENT_CONTROLS_CUE) {
        QuorvelLogger::Log("Ignoring MSGShotTaken as we're not in state OPPONENT_CONTROLS_CUE");
        return;
    }
    const ShotRecord& sent = message.shot;
    TakeShotParameters shot;
    // The sender has already converted its input into actual values, so they are taken as they are
    // and not converted again; both clients then play the shot from the same numbers.
    shot.setActualValues(static_cast<float>(sent.actualPower), static_cast<float>(sent.angle),
                         static_cast<float>(sent.actualEnglishX), static_cast<float>(sent.actualEnglishY),
                         sent.cueBallX, sent.cueBallY);
    takeOpponentsShot(shot);
}

void GameScript::handle(const MSGPackedAimEvent& message) {
    // Only stores the pack. It is played out bit by bit in replayAim, while the opponent aims and
    // while the shot waits in drainAim.
    m_aimReplay.receive(message);
}

void GameScript::handle(const MSGServerSimulationOutcome& /*message*/) {
    m_controls.disableCueAndControls();
    showBanner(match_text::cSERVER_IS_RUNNING_SIMULATION);
    enterState(State::SERVER_IS_SIMULATING_OUTCOME);
}

void GameScript::handle(const MSGServerIsSimulatingOutcome& message) {
    // A position counts only after the server has announced its simulation. Afterwards the game is
    // back in NONE, where it waits for the next turn.
    if (m_cState != State::SERVER_IS_SIMULATING_OUTCOME)
        return;
    adoptTable(message.m_cTableUpdate);
    enterState(State::NONE);
}

void GameScript::handle(const MSGResynchTableUpdate& message) {
    // Unlike most positions this one is taken in any state. It also becomes the table that a later
    // timeout returns to.
    m_online.m_cLastKnownGoodTableUpdate = message.m_cTableUpdate;
    adoptTable(message.m_cTableUpdate);
    rules().giveTurnTo(rules().getPlayerInTurn());
    if (rules().getPlayerInTurn() == m_ownIndex)
        enterState(State::PRE_TAKE_SHOT);
    else
        beginOpponentsTurn();
}

// The rules come first: the balls on the table and the rails of pocketed balls are then brought
// into line with the position they hold.
void GameScript::adoptTable(const TableUpdate& position) const {
    rules().updateBallsFromServer(position);
    m_scene.table->updateAllVisualPoolBalls();
    m_feedback.updatePocketedBalls(rules(), m_ownIndex);
}

void GameScript::handle(const MSGGameOver& message) {
    m_online.m_nWinnerIDReceivedUponGameOver = message.m_anWinnerIDs.front();
    m_online.m_nRakeReceivedUponGameOver = message.m_nRake;
    hideAllGameElements();
    enterState(State::GAME_OVER_AWAITING_WANNA_PLAY_AGAIN);
    // reportShot has usually played the effect when the last shot ended the game here. It is
    // played now only if that did not happen, with the winner the server names.
    if (!m_bHasInvokedPlayerDidWinVFX)
        playWinningEffect(m_online.m_nWinnerIDReceivedUponGameOver == getThisPlayerID());
}

void GameScript::handle(const MSGWannaPlayAgain& message) {
    // The winner and the rake shown here were stored by MSGGameOver, which is also what enters
    // this state.
    if (m_cState != State::GAME_OVER_AWAITING_WANNA_PLAY_AGAIN)
        return;
    InGameHudView& hud = *m_scene.hud;
    hud.UnsubscribePlayerActions();
    hud.UnsubscribeOpponentActions();
    const bool won = m_online.m_nWinnerIDReceivedUponGameOver == getThisPlayerID();
    QuorvelLogger::Log("GameHudView: This player {}", won ? "won" : "lost");
    const auto showResult = won ? &InGameHudView::PlayerOneWinWithRematch : &InGameHudView::PlayerTwoWinWithRematch;
    (hud.*showResult)(
        static_cast<int>(message.m_nTimeout / 1000), guarded(this, &GameScript::gameHudViewCallback_playerWantsRematch),
        guarded(this, &GameScript::gameHudViewCallback_playerWantsToContinue), m_online.m_nRakeReceivedUponGameOver);
    enterState(State::WANNA_PLAY_AGAIN);
}

void GameScript::handle(const MSGPlayAgainStatus& message) {
    if (message.m_nUserID == getThisPlayerID())
        return;
    if (message.m_bWantToPlayAgain) {
        m_scene.hud->RequestRematch();
    } else {
        m_scene.hud->DeclineRematch();
        // Leaving WANNA_PLAY_AGAIN makes the rematch callback do nothing, so no rematch is asked
        // of an opponent who has declined.
        enterState(State::OPPONENT_DONT_WANT_TO_PLAY_AGAIN);
    }
}

// Once the slot is closed nothing more comes for this game: a game whose join answer or result was lost on the way
// would wait for ever. Only the result screen, which has a way home of its own, stays.
void GameScript::handle(const MSGClosingGameSlot& /*message*/) {
    if (m_cState == State::WANNA_PLAY_AGAIN || m_cState == State::OPPONENT_DONT_WANT_TO_PLAY_AGAIN)
        return;
    hideAllGameElements();
    m_scene.hud->GotoHome();
}

void GameScript::handle(const MSGCannedChat& message) {
    m_scene.hud->cannedChat(message.m_nSenderID, message.m_nCannedChatID);
}

void GameScript::handle(const MSGSetCueInUse& message) {
    if (message.m_nUserID == getThisPlayerID())
        return;
    // watchOpponent draws the cue from this field on each pass, so a change in the middle of a
    // turn shows without further steps.
    m_opponentsCue = {message.m_nCueID, message.m_nCueLevel};
    m_scene.hud->SetOpponentCueId(message.m_nCueID);
}

void GameScript::handle(const MSGHearbeat& /*message*/) {
    m_online.m_cGameCommunicator->sendHeartbeat();
}

void GameScript::handle(const MSGBoosterStatus& message) {
    m_scene.hud->EnableCueSelectButton(!message.m_bBoosterActive);
}

} // namespace quorvel
