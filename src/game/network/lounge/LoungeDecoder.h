// Turns one lounge message into its event.
#pragma once

#include "protocol/encoding/Bytes.h"

namespace quorvel {

class GameCommunicator_i;
class LoungeCommunicatorCallback_i;
class LoungeRequests;

/// Who takes the messages that need more than an event.
struct LoungeReceivers {
    LoungeCommunicatorCallback_i& callback;
    LoungeRequests& requests;            ///< Answers the heartbeat.
    GameCommunicator_i* codec = nullptr; ///< Takes match messages.
};

/// Never throws: a malformed message is logged and has no effect, and an unknown one is ignored.
void decodeLoungeMessage(ByteView message, const LoungeReceivers& receivers);

} // namespace quorvel
