/*
 * Closes the transport for the link before, if there was one, and then points the shared WebSocket
 * instance at the new address and handler.
 */
#include "game/network/transport/WebSocketCreator.h"

#include "base/Log.h"
#include "game/network/transport/WebSocket.h"

namespace quorvel {

Ref<WebSocketWrapper_i> WebSocketCreator::createWebSocket(const std::string& uri, Ref<WebSocketHandler_i> handler,
                                                          bool reconnect) {
    if (m_cSocket) {
        m_cSocket->close();
        Log::info("closing current socket");
    }
    Log::info("WebSocketCreator: createWebSocket invoked!");
    WebSocket::Instance().newSocket(uri, std::move(handler), reconnect);
    // Each call returns this same object, so a reference held by an earlier link now acts on the
    // new connection.
    m_cSocket = &WebSocket::Instance();
    return m_cSocket;
}

} // namespace quorvel
