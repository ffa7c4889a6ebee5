/*
 * Joins a dispatcher link to the decoder. The link queues incoming messages through addMessage,
 * and process hands them one at a time to decodeLoungeMessage, which reaches the callback, the
 * events or the match codec. Requests come the other way through sendMessage, which relays them
 * only while the link is open. Changes of the connection are passed on as LoungeEvents.
 */
#include "game/network/lounge/LoungeCommunicator.h"

#include "base/Log.h"
#include "game/network/dispatcher/DispatcherCommunicator_i.h"
#include "game/network/lounge/LoungeDecoder.h"
#include "game/network/lounge/LoungeEvents.h"
#include "game/network/match/GameCommunicator_i.h"

#include <fmt/core.h>

namespace quorvel {

LoungeCommunicator::LoungeCommunicator(std::shared_ptr<DispatcherCommunicator_i> link,
                                       LoungeCommunicatorCallback_i& callback)
    : m_cCommunicator(std::move(link)), m_cLoungeCommunicatorCallback(callback) {
    m_cCommunicator->setLoungeCommunicator(this);
}

void LoungeCommunicator::process() {
    // A heartbeat reply leads to sendHeartbeat, which calls process again. Without the flag the
    // next message would be handled in the middle of this one.
    if (m_bProcessing || !hasMessages())
        return;
    // Taken off the queue before it is handled, because a handler may reach disconnect or
    // connectionOpen, which clear the queue.
    const Bytes message = std::move(m_cMessages.front());
    m_cMessages.pop_front();

    m_bProcessing = true;
    handleMessage(message);
    m_bProcessing = false;
}

void LoungeCommunicator::handleMessage(ByteView message) {
    // Held here, since a handler may replace the codec that is calling it.
    const std::shared_ptr<GameCommunicator_i> codec = m_cGameCommunicator;
    decodeLoungeMessage(message, {m_cLoungeCommunicatorCallback, *this, codec.get()});
}

bool LoungeCommunicator::isConnectionOpen() const {
    return m_cCommunicator->isConnectionOpen();
}

void LoungeCommunicator::flush() {
    m_cCommunicator->flush();
}

void LoungeCommunicator::connectionOpen(std::int64_t userProfileID) {
    m_bNiceExit = false;
    // Whatever an earlier connection left in the queue is dropped before listeners hear of the new
    // one.
    m_cMessages.clear();
    LoungeEvents::ConnectionOpen(userProfileID);
}

void LoungeCommunicator::connectionStatus(std::uint8_t status) {
    LoungeEvents::ConnectionStatus(status);
}

void LoungeCommunicator::connectionClose() {
    LoungeEvents::ConnectionClose();
}

void LoungeCommunicator::connectionError() {
    LoungeEvents::ConnectionError();
}

void LoungeCommunicator::disconnect(std::uint8_t reason) {
    m_cMessages.clear();
    Log::info(fmt::format("Disconnect reason: {}", reason));
    // Raised before closing, so that listeners know the reason before any ConnectionClose that
    // follows.
    LoungeEvents::Disconnect(reason);
    m_cCommunicator->close();
}

void LoungeCommunicator::sendHeartbeat() {
    LoungeRequests::sendHeartbeat();
    process();
}

void LoungeCommunicator::sendExit() {
    // Set before sending, so that a close arriving right afterwards already counts as intended.
    m_bNiceExit = true;
    LoungeRequests::sendExit();
}

void LoungeCommunicator::sendConnectPlatform(const std::string& externalID, std::int16_t platformID,
                                             const std::string& displayName) {
    Log::info("sendConnectPlatform...");
    m_bNiceExit = true;
    LoungeRequests::sendConnectPlatform(externalID, platformID, displayName);
    Log::info("sendConnectPlatform ended...");
}

// After 7, id 8 is stored and accepted. Id 10, or 7 again, requests a resend from 8 and leaves 7
// in place. While the stored id is 0 or less, whatever comes is taken as the start.
bool LoungeCommunicator::setLastKnownServerMessageID(std::int32_t id) {
    // Added in 64 bits, so that the largest 32-bit id does not overflow.
    const std::int64_t expected = std::int64_t{m_nLastReceivedServerID} + 1;
    if (m_nLastReceivedServerID <= 0 || id == expected) {
        m_nLastReceivedServerID = id;
        return true;
    }
    sendResync(static_cast<std::int32_t>(expected));
    Log::info(fmt::format(
        "Unexpected Server message ID. Received was: {} and expected was: {} so we request a resynch.", id, expected));
    return false;
}

void LoungeCommunicator::sendMessage(const Bytes& message) {
    // Tested here as well as in the link, because a numbering link keeps what it is given and
    // would send a skipped request after reconnecting.
    if (isConnectionOpen())
        m_cCommunicator->relay(message);
    else
        Log::info("Connection is closed and message will be skipped");
}

std::int64_t LoungeCommunicator::getUserID() const {
    return m_cCommunicator->getUserID();
}

} // namespace quorvel
