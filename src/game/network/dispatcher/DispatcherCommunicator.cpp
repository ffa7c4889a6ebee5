/*
 * Carries lounge traffic over one web socket. Going out, relay wraps the bytes in a frame
 * addressed to the active lounge server, and sendIfOpen sends or drops it. Coming in, onMessage
 * parts relayed messages, which join the lounge client's queue, from control frames, which name
 * the active server or end the session. The server id is -1 until a SetActiveLoungeServer frame
 * sets it. Subclasses change the address and the frame handling through the virtual methods.
 */
#include "game/network/dispatcher/DispatcherCommunicator.h"

#include "base/Strings.h"
#include "game/network/MessageRouter.h"
#include "game/network/lounge/LoungeCommunicator_i.h"
#include "protocol/dispatcher/Frames.h"

#include <fmt/core.h>

namespace quorvel {

DispatcherCommunicator::DispatcherCommunicator(std::string uri, DispatcherCredentials credentials,
                                               WebSocketCreator_i& socketCreator)
    : m_cURI(std::move(uri)), m_credentials(std::move(credentials)), m_cSocketCreator(socketCreator) {}

void DispatcherCommunicator::createSocket(bool reconnect) {
    Log::info("createSocket...");
    if (m_credentials.accessToken)
        Log::info(fmt::format("we will use platform: {}", m_credentials.platformID));
    m_cConnection = m_cSocketCreator.createWebSocket(socketUrl(), this, reconnect);
}

std::string DispatcherCommunicator::socketUrl() const {
    const bool named = m_credentials.platformID == googlePlatform || m_credentials.platformID == gameCenterPlatform;
    return urlWithIdentity(named ? "displayName" : nullptr);
}

// With user 7 and no token, "UserID=7" follows the base address and nameKey is ignored. With token
// abc, platform 3, key displayName and name Ann, "accessToken=abc&platformID=3&displayName=Ann"
// follows it.
std::string DispatcherCommunicator::urlWithIdentity(const char* nameKey) const {
    if (!m_credentials.accessToken)
        return fmt::format("{}UserID={}", m_cURI, m_credentials.userID);

    // Encoding keeps an "&" or "=" inside the token from starting another parameter; the name
    // needs the same.
    std::string url = fmt::format("{}accessToken={}&platformID={}", m_cURI,
                                  strings::percentEncode(*m_credentials.accessToken), m_credentials.platformID);
    if (nameKey)
        url += fmt::format("&{}={}", nameKey, strings::percentEncode(m_credentials.displayName));
    return url;
}

void DispatcherCommunicator::close() {
    if (m_cConnection)
        m_cConnection->close();
}

void DispatcherCommunicator::flush() {
    if (m_cConnection)
        m_cConnection->flush();
}

void DispatcherCommunicator::relay(const Bytes& message) {
    sendIfOpen(client_frame::PlainRelay(DispatcherProtocol_i::nSERVER_TYPE_LOUNGE, m_nLoungeServerID, message));
}

void DispatcherCommunicator::emulateFacebookPayment(const std::string& uniquePaymentID) {
    sendIfOpen(
        client_frame::SimulatePayment(DispatcherProtocol_i::nSERVER_TYPE_LOUNGE, m_nLoungeServerID, uniquePaymentID));
}

// The connection is null before createSocket, and m_bOpen stays false until onOpen, so both are
// tested.
void DispatcherCommunicator::sendIfOpen(Bytes frame) {
    if (m_bOpen && m_cConnection)
        m_cConnection->sendBinary(std::move(frame));
}

void DispatcherCommunicator::onMessage(ByteView frame) {
    // A malformed frame is logged and dropped, and the link stays up for the next one.
    try {
        MessageRouter router(frame);
        if (router.id() == DispatcherProtocol_i::nDP_S_RELAY)
            handleRelay(router);
        else
            handleControl(router);
    } catch (const network::util::BinaryMessageRebuilderException& failure) {
        Log::info(fmt::format("Error: {}", failure.what()));
    }
}

void DispatcherCommunicator::handleRelay(MessageRouter& frame) {
    auto [serverID, serverType, message] = server_frame::PlainRelay.read(frame.reader());
    deliver(serverType, std::move(message));
}

void DispatcherCommunicator::deliver(std::int32_t serverType, Bytes message) {
    if (serverType == DispatcherProtocol_i::nSERVER_TYPE_LOUNGE && lounge())
        lounge()->addMessage(std::move(message));
}

void DispatcherCommunicator::handleControl(MessageRouter& frame) {
    frame.on(server_frame::SetActiveLoungeServer, [this](std::int64_t serverID, std::int64_t userProfileID) {
        // Both ids are stored before the lounge hears of them, since its listeners may send at
        // once and relay reads the server id.
        m_nLoungeServerID = serverID;
        m_credentials.userID = userProfileID;
        if (lounge())
            lounge()->connectionOpen(userProfileID);
    });
    frame.on(server_frame::Disconnect, lounge().get(), &LoungeCommunicator_i::disconnect);
}

void DispatcherCommunicator::onClose() {
    // Marked closed first, so that a listener asking isConnectionOpen during the event gets false.
    markClosed();
    if (lounge())
        lounge()->connectionClose();
}

void DispatcherCommunicator::onError() {
    markClosed();
    if (lounge())
        lounge()->connectionError();
}

} // namespace quorvel
