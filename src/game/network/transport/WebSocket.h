// The one connection to the dispatcher, which reconnects by itself; `Update` must be called once a frame.
#pragma once

#include "base/Event.h"
#include "game/network/transport/SendAsyncWrapper.h"
#include "game/network/transport/WebSocketInterfaces.h"

namespace tindral {
class WebSocketClient;
}

namespace quorvel {

class WebSocket final : public WebSocketWrapper_i {
public:
    enum class SocketState {
        StatePreDisconnected,
        StateDisconnected,
        StatePreConnected,
        StateConnected,
        StatePreConnecting,
        StateConnecting,
        StatePreReconnecting,
        StateReconnecting,
    };

    /// Seconds between reconnect attempts.
    static constexpr double nRECONNECT_TIMEOUT = 10;
    static constexpr int maxReconnectAttempts = 3;

    /// The last reconnect attempt has failed; nothing more happens until `test` or `newSocket`.
    static inline Event<> GaveUp;
    static inline Event<> Restored;

    WebSocket();
    ~WebSocket() override;

    static WebSocket& Instance();

    void Update();

    /// Serves a new link from the next frame on. What the former link had queued is dropped.
    void newSocket(std::string uri, Ref<WebSocketHandler_i> handler, bool reconnect);
    /// The player's retry: connects afresh for the same link.
    void test();

    void sendBinary(Bytes message) override { m_cSendAsyncWrapper.sendAsync(std::move(message)); }
    /// The next frame treats this like any lost connection.
    void close() override;
    void flush() override;

    static SocketState getState() { return Instance().m_cSocketState; }
    bool isConnected() const { return m_cSocketState == SocketState::StateConnected; }
    void enterSocketState(SocketState state) { m_cSocketState = state; }

    /// Makes the next reconnect a fresh connect.
    void setForceConnect(bool force) { m_bForceConnect = force; }
    bool getForceConnect() const { return m_bForceConnect; }
    void setReconnectCounter(int counter) { m_nReconnectCounter = counter; }

    /// Stops reconnecting, because a new login is about to replace the link.
    static void setPendingReconnect(bool pending) { Instance().m_bPendingReconnect = pending; }
    /// After a refusal of this version of the game there is no reconnecting either; 0 clears it.
    static void setLoginDeniedReason(std::uint8_t reason) { Instance().m_nLoginDeniedReason = reason; }

private:
    void giveUp();
    void restore();
    void serveConnection();
    void connectAfresh();
    void awaitConnect();
    void reconnectWhenDue();
    void awaitReconnect();
    bool isVersionRefused() const;

    void createSocket();
    void handleOnOpen();
    void handleOnMessage(ByteView message);
    void handleLoss(const char* line);

    SendAsyncWrapper m_cSendAsyncWrapper;
    std::unique_ptr<WebSocketClient> m_cSocket;
    Ref<WebSocketHandler_i> m_cHandler;
    std::string m_cURI; ///< Holds the access token: never log it.
    SocketState m_cSocketState = SocketState::StateDisconnected;
    double m_nLastReconnectTime = 0;
    int m_nReconnectCounter = 0;
    std::uint8_t m_nLoginDeniedReason = 0;
    bool m_bIsConnected = false;
    bool m_bPendingClose = false;
    bool m_bPendingReconnect = false;
    bool m_bForceConnect = false;
};

} // namespace quorvel
