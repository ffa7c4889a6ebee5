/*
 * Runs the connection as a state machine that Update advances by one step per call. The socket's
 * callbacks only set flags and inform the handler; the state itself changes in a later Update,
 * which reads those flags. A loss leads to timed reconnect attempts, and once they are used up the
 * machine rests in StateDisconnected. Outgoing messages wait in the send queue and leave only
 * while the state is StateConnected.
 */
#include "game/network/transport/WebSocket.h"

#include "base/Clock.h"
#include "base/Instances.h"
#include "base/Log.h"
#include "platform/WebSocketClient.h"
#include "protocol/lounge/LoungeProtocol_i.h"

namespace quorvel {

using enum WebSocket::SocketState;

WebSocket::WebSocket() = default;
WebSocket::~WebSocket() = default;

WebSocket& WebSocket::Instance() {
    return instanceOf<WebSocket>();
}

void WebSocket::Update() {
    switch (m_cSocketState) {
    case StateDisconnected:
        break;
    case StatePreDisconnected:
        giveUp();
        break;
    case StatePreConnected:
        restore();
        break;
    case StateConnected:
        serveConnection();
        break;
    case StatePreConnecting:
        connectAfresh();
        break;
    case StateConnecting:
        awaitConnect();
        break;
    case StatePreReconnecting:
        reconnectWhenDue();
        break;
    case StateReconnecting:
        awaitReconnect();
        break;
    }
}

void WebSocket::giveUp() {
    // The state changes first, so that a listener may start a new connection.
    m_cSocketState = StateDisconnected;
    m_nReconnectCounter = 0;
    Log::error("show overlay");
    // Copied before the event, because a listener may call newSocket and replace m_cHandler. The
    // close then still reaches the handler of the link that was lost.
    const Ref<WebSocketHandler_i> handler = m_cHandler;
    GaveUp();
    if (handler)
        handler->onClose();
}

void WebSocket::restore() {
    m_cSocketState = StateConnected;
    m_nLastReconnectTime = Clock::time();
    Log::info("hide overlay");
    Restored();
}

void WebSocket::serveConnection() {
    // A refused version ends the link for good, as another attempt would carry the same version;
    // any other loss goes on to reconnect.
    if (m_bPendingClose) {
        Log::info(isVersionRefused() ? "login denied" : "Login was not denied");
        m_cSocketState = isVersionRefused() ? StateDisconnected : StatePreReconnecting;
    } else if (m_cSocket) {
        // Starts at most one message per frame. What is queued during a loss is kept for the next
        // connection, since only newSocket clears the queue.
        m_cSendAsyncWrapper.process(*m_cSocket);
    }
}

void WebSocket::connectAfresh() {
    m_cSocketState = StateConnecting;
    m_bPendingReconnect = false;
    m_nReconnectCounter = 0;
    Log::info("<<");
    createSocket();
}

void WebSocket::awaitConnect() {
    if (m_bPendingClose)
        m_cSocketState = StatePreReconnecting;
    else if (m_bIsConnected)
        m_cSocketState = StateConnected;
}

// The checks run in order of rank: a forced fresh connect wins over both reasons to stop, and the
// timer counts last. A connection that lasted longer than the timeout is therefore retried on the
// first frame that gets here.
void WebSocket::reconnectWhenDue() {
    // Reads and clears the flag in one step, so one request forces one fresh connect.
    if (std::exchange(m_bForceConnect, false)) {
        m_cSocketState = StatePreConnecting;
    } else if (m_bPendingReconnect || isVersionRefused()) {
        // A refusal waits in the lounge's queue, so it may be known only after the close that follows it.
        m_cSocketState = StateDisconnected;
    } else if (Clock::time() > m_nLastReconnectTime + nRECONNECT_TIMEOUT) {
        m_cSocketState = StateReconnecting;
        ++m_nReconnectCounter;
        createSocket();
    }
}

void WebSocket::awaitReconnect() {
    // Renewed on every frame of the attempt, so the pause counts from its end: an attempt that
    // fails at 100 is followed by the next one just after 110.
    m_nLastReconnectTime = Clock::time();
    if (m_bPendingClose) {
        // The counter was raised when the attempt began. Failures 1 and 2 go back to waiting; at
        // the third, 3 < 3 is false and the link is given up.
        m_cSocketState = m_nReconnectCounter < maxReconnectAttempts ? StatePreReconnecting : StatePreDisconnected;
    } else if (m_bIsConnected) {
        m_cSocketState = StateConnected;
        m_nReconnectCounter = 0;
        Log::info("hide overlay");
    }
}

bool WebSocket::isVersionRefused() const {
    return m_nLoginDeniedReason == LoungeProtocol_i::nLOGIN_DENIED_WRONG_PROTOCOL_VERSION ||
           m_nLoginDeniedReason == LoungeProtocol_i::nLOGIN_DENIED_CLIENT_VERSION;
}

void WebSocket::newSocket(std::string uri, Ref<WebSocketHandler_i> handler, bool reconnect) {
    // An attempt of the former link that is still under way must not open for the new one.
    m_cSocket.reset();
    m_cSendAsyncWrapper.clear();
    m_cURI = std::move(uri);
    m_cHandler = std::move(handler);
    // Only the state is set here; the socket is created by a later Update. The reconnect path
    // keeps the attempt counter and may wait for the timer, while the fresh path resets the
    // counter to 0.
    m_cSocketState = reconnect ? StatePreReconnecting : StatePreConnecting;
}

void WebSocket::test() {
    Log::info("accept button pressed!");
    m_cSocketState = StatePreConnecting;
}

void WebSocket::close() {
    m_bIsConnected = false;
    if (!m_cSocket || !m_cSocket->isAlive())
        return;
    Log::info("socket is alive so we close it!");
    m_cSocket->close();
    m_cSocket->setListener({});
}

void WebSocket::flush() {
    if (m_cSocket)
        m_cSocket->flush();
}

// The attempt number ends the address: 0 for a fresh connect, 1 for the first reconnect after it.
// Flags of the former attempt are cleared and the listener is set before connect, so that no old
// loss is taken for a new one and no early event is missed.
void WebSocket::createSocket() {
    m_cSocket = WebSocketClient::create(m_cURI + std::to_string(m_nReconnectCounter));
    m_bIsConnected = false;
    m_bPendingClose = false;
    m_cSocket->setListener({
        .opened = [this] { handleOnOpen(); },
        .received = [this](ByteView message) { handleOnMessage(message); },
        .failed = [this](const std::string&) { handleLoss("Websocket: handleOnError!"); },
        .closed = [this] { handleLoss("Websocket: handleOnClose!"); },
    });
    m_cSocket->connect();
}

// The handler hears of the opening before isConnected turns true, as the state follows in the next
// Update. Messages it sends from onOpen are queued until then.
void WebSocket::handleOnOpen() {
    m_bIsConnected = true;
    if (m_cHandler)
        m_cHandler->onOpen();
}

void WebSocket::handleOnMessage(ByteView message) {
    m_nReconnectCounter = 0;
    if (m_cHandler)
        m_cHandler->onMessage(message);
}

// Errors and closes both end here and only leave a mark, so a close that follows an error adds
// nothing.
void WebSocket::handleLoss(const char* line) {
    Log::info(line);
    m_bIsConnected = false;
    m_bPendingClose = true;
}

} // namespace quorvel
