// Everything that a client can tell the game server, and the way in for what the server says.
#pragma once

#include "base/Ref.h"
#include "protocol/encoding/Bytes.h"
#include "protocol/match/AimEvent.h"
#include "protocol/match/MatchRecords.h"

#include <optional>

namespace quorvel {

class GameCommunicatorCallback_i;

// Splits the work in two: the send methods here choose and encode the message, while a derived
// class supplies the delivery, the decoding and the callback.
class GameCommunicator_i : public NineBallProtocol_i {
public:
    virtual ~GameCommunicator_i() = default;

    virtual void setCallback(Ref<GameCommunicatorCallback_i> callback) = 0;
    /// Decodes one message. What fails is logged, never thrown.
    virtual void handleMessage(ByteView message) = 0;

    void sendJoinGame(std::int64_t startingCueID);
    void sendBreakOutcomeContinue(std::uint8_t nextTurnOwner, const pool::logic::TableUpdate& table);
    // Takes a list, so one message can name several winners.
    void sendBreakOutcomeGameOver(const std::vector<std::int64_t>& winnerIDs);
    void sendShotTaken(const ShotRecord& shot);
    void sendShotOutcomeContinue(std::uint8_t nextTurnOwner, const pool::logic::TableUpdate& table);
    void sendShotOutcomeGameOver(const std::vector<std::int64_t>& winnerIDs);
    void sendCueAimingEvent(double angle, double power, std::int64_t cueID);
    void sendEnglishAimingEvent(double englishX, double englishY);
    // Only the position and the number of the ball are sent.
    void sendBallDraggedAimingEvent(const pool::logic::BallUpdate& ball);
    // An empty optional means that there is nothing to report of that kind; the other kinds are
    // still sent.
    void sendPackedAimEvents(const std::optional<AimEvent>& cueMovement, const std::optional<AimEvent>& english,
                             const std::optional<AimEvent>& drag);
    void sendPlayAgain(bool playAgain);
    void sendExitGame();
    void sendCannedChat(int cannedChatID);
    void sendPlayerSkin(const SkinRecord& skin);
    void sendSetCueInUse(std::int64_t cueID);
    void sendApplicationPause(int state);
    void sendHeartbeat();

private:
    // Private, yet a derived class can still override it. Callers outside cannot pass raw bytes
    // and have to use the typed methods above.
    virtual void send(const Bytes& message) = 0;
};

} // namespace quorvel
