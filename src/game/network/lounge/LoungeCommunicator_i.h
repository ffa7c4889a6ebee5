// The lounge client as the game and the dispatcher link see it.
#pragma once

#include "base/Tracked.h"
#include "game/network/lounge/LoungeRequests.h"

#include <memory>

namespace quorvel {

class GameCommunicator_i;

class LoungeCommunicator_i : public LoungeRequests, public Tracked {
public:
    /// Queues one message of the lounge.
    virtual void addMessage(Bytes message) = 0;
    /// Handles the oldest queued message, if there is one; called once a frame.
    virtual void process() = 0;
    /// Decodes one message. What fails is logged, never thrown.
    virtual void handleMessage(ByteView message) = 0;
    /// Names the receiver of match messages; without one they are dropped.
    virtual void setGameCommunicator(std::shared_ptr<GameCommunicator_i> codec) = 0;

    virtual bool isConnectionOpen() const = 0;
    /// True once this side has ended or handed over the connection.
    virtual bool isNiceExit() const = 0;
    virtual void gracefulReconnect() = 0;
    virtual void flush() = 0;

    virtual void connectionOpen(std::int64_t userProfileID) = 0;
    virtual void connectionStatus(std::uint8_t status) = 0;
    virtual void connectionClose() = 0;
    virtual void connectionError() = 0;
    virtual void disconnect(std::uint8_t reason) = 0;
};

} // namespace quorvel
