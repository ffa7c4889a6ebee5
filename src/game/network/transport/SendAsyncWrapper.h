// The transport's send queue: one send in flight, and a message leaves the queue only once it was sent.
#pragma once

#include "protocol/encoding/Bytes.h"

#include <deque>
#include <memory>

namespace tindral {
class WebSocketClient;
}

namespace quorvel {

class SendAsyncWrapper {
public:
    void sendAsync(Bytes message) { m_queue->messages.push_back(std::move(message)); }
    /// Starts to send the oldest message, unless one is in flight.
    void process(tindral::WebSocketClient& socket);
    void clear() { m_queue = std::make_shared<Queue>(); }

private:
    struct Queue {
        std::deque<Bytes> messages;
        bool isSending = false;
    };

    // Shared with the send in flight, so that a late completion cannot touch what was queued after a `clear`.
    std::shared_ptr<Queue> m_queue = std::make_shared<Queue>();
};

} // namespace quorvel
