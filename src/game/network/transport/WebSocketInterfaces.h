// What a dispatcher link and the transport under it know of each other.
#pragma once

#include "base/Ref.h"
#include "protocol/encoding/Bytes.h"

#include <string>

namespace quorvel {

class WebSocketWrapper_i : public Tracked {
public:
    virtual ~WebSocketWrapper_i() = default;

    virtual void sendBinary(Bytes message) = 0;
    virtual void close() = 0;
    virtual void flush() = 0;
};

class WebSocketHandler_i : public Tracked {
public:
    virtual ~WebSocketHandler_i() = default;

    virtual void onMessage(ByteView message) = 0;
    virtual void onOpen() = 0;
    /// The transport has given up; a loss that it is still trying to mend is not reported.
    virtual void onClose() = 0;
    virtual void onError() = 0;
};

class WebSocketCreator_i {
public:
    virtual ~WebSocketCreator_i() = default;

    /// The attempt number is appended to `uri`.
    virtual Ref<WebSocketWrapper_i> createWebSocket(const std::string& uri, Ref<WebSocketHandler_i> handler,
                                                    bool reconnect) = 0;
};

} // namespace quorvel
