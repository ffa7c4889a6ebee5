/*
 * Sends the front message of the queue and blocks further sends until its completion arrives.
 */
#include "game/network/transport/SendAsyncWrapper.h"

#include "base/Log.h"
#include "platform/WebSocketClient.h"

namespace quorvel {

void SendAsyncWrapper::process(WebSocketClient& socket) {
    if (m_queue->isSending || m_queue->messages.empty())
        return;

    m_queue->isSending = true;
    try {
        socket.send(m_queue->messages.front(), [queue = m_queue](bool sent) {
            // After a failed send the message stays in front, so the next process call tries it
            // again.
            if (sent)
                queue->messages.pop_front();
            queue->isSending = false;
        });
    } catch (const std::exception& failure) {
        // Otherwise the flag would block every later call.
        m_queue->isSending = false;
        Log::error(std::string("Exception caught while doing Socket.SendASync: ") + failure.what());
    }
}

} // namespace quorvel
