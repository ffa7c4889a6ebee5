// Hands the one transport to each new dispatcher link, closing it for the link before.
#pragma once

#include "game/network/transport/WebSocketInterfaces.h"

namespace quorvel {

class WebSocketCreator final : public WebSocketCreator_i {
public:
    Ref<WebSocketWrapper_i> createWebSocket(const std::string& uri, Ref<WebSocketHandler_i> handler,
                                            bool reconnect) override;

private:
    Ref<WebSocketWrapper_i> m_cSocket;
};

} // namespace quorvel
