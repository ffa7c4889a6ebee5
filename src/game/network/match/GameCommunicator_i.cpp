/*
 * Turns what a client does in a match into protocol messages: every method builds one
 * match_request value from its arguments and passes it to the virtual send, which a derived class
 * supplies. No state is kept here and nothing is returned, so callers learn nothing about
 * delivery. Break and shot outcomes share one shape in which a type field tells a continuing game
 * from a finished one. Aiming goes out either as single events or as one packed message.
 */
#include "game/network/match/GameCommunicator_i.h"

#include "protocol/match/MatchMessages.h"

namespace quorvel {

void GameCommunicator_i::sendJoinGame(std::int64_t startingCueID) {
    send(match_request::JoinGame(nPROTOCOL_VERSION, startingCueID));
}

// The winner list is not named here and keeps its default, so a reader must look at type before
// using the other fields.
void GameCommunicator_i::sendBreakOutcomeContinue(std::uint8_t nextTurnOwner, const pool::logic::TableUpdate& table) {
    send(match_request::BreakOutcome({.type = nOUTCOME_TYPE_CONTINUE, .nextTurnOwner = nextTurnOwner, .table = table}));
}

// Mirror image of the continue form: nextTurnOwner and table keep their defaults.
void GameCommunicator_i::sendBreakOutcomeGameOver(const std::vector<std::int64_t>& winnerIDs) {
    send(match_request::BreakOutcome({.type = nOUTCOME_TYPE_GAME_OVER, .winnerIDs = winnerIDs}));
}

void GameCommunicator_i::sendShotTaken(const ShotRecord& shot) {
    send(match_request::ShotTaken(shot));
}

void GameCommunicator_i::sendShotOutcomeContinue(std::uint8_t nextTurnOwner, const pool::logic::TableUpdate& table) {
    send(match_request::ShotOutcome({.type = nOUTCOME_TYPE_CONTINUE, .nextTurnOwner = nextTurnOwner, .table = table}));
}

void GameCommunicator_i::sendShotOutcomeGameOver(const std::vector<std::int64_t>& winnerIDs) {
    send(match_request::ShotOutcome({.type = nOUTCOME_TYPE_GAME_OVER, .winnerIDs = winnerIDs}));
}

// The two numbers of an aim action change meaning with its type: angle and power here, the x and y
// of the English or a ball position in the methods below.
void GameCommunicator_i::sendCueAimingEvent(double angle, double power, std::int64_t cueID) {
    send(match_request::AimAction({nAIM_EVENT_TYPE_CUE_MOVEMENT, angle, power, cueID}));
}

void GameCommunicator_i::sendEnglishAimingEvent(double englishX, double englishY) {
    send(match_request::AimAction({nAIM_EVENT_TYPE_ENGLISH, englishX, englishY}));
}

// The ball number is narrowed to eight bits, so it must stay below 256; 256 itself would arrive as
// 0.
void GameCommunicator_i::sendBallDraggedAimingEvent(const pool::logic::BallUpdate& ball) {
    send(match_request::AimAction({.type = nAIM_EVENT_TYPE_BALL_DRAGGED,
                                   .first = ball.getXPosition(),
                                   .second = ball.getYPosition(),
                                   .ballNumber = static_cast<std::uint8_t>(ball.getNumber())}));
}

void GameCommunicator_i::sendPackedAimEvents(const std::optional<AimEvent>& cueMovement,
                                             const std::optional<AimEvent>& english,
                                             const std::optional<AimEvent>& drag) {
    std::vector<AimEvent> events;
    // Fixes the order as cue, English, drag. With only the cue and the drag set, the message holds
    // two events, the cue first.
    for (const auto& event : {cueMovement, english, drag}) {
        if (event)
            events.push_back(*event);
    }
    // With all three empty nothing is sent, so a caller may call this without checking for changes
    // first.
    if (!events.empty())
        send(match_request::PackedAimEvents(events));
}

void GameCommunicator_i::sendPlayAgain(bool playAgain) {
    send(match_request::PlayAgain(playAgain ? nPLAY_AGAIN_RESULT_YES : nPLAY_AGAIN_RESULT_NO));
}

void GameCommunicator_i::sendExitGame() {
    send(match_request::ExitGame());
}

void GameCommunicator_i::sendCannedChat(int cannedChatID) {
    send(match_request::CannedChat(cannedChatID));
}

void GameCommunicator_i::sendPlayerSkin(const SkinRecord& skin) {
    send(match_request::PlayerSkin(skin));
}

void GameCommunicator_i::sendSetCueInUse(std::int64_t cueID) {
    send(match_request::SetCueInUse(cueID));
}

void GameCommunicator_i::sendApplicationPause(int state) {
    send(match_request::ApplicationPause(state));
}

void GameCommunicator_i::sendHeartbeat() {
    send(match_request::Heartbeat());
}

} // namespace quorvel
