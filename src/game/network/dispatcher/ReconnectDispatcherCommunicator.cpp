#include "game/network/dispatcher/ReconnectDispatcherCommunicator.h"

#include "base/Clock.h"
#include "game/network/MessageRouter.h"
#include "game/network/lounge/LoungeCommunicator_i.h"
#include "protocol/dispatcher/Frames.h"

#include <fmt/core.h>

namespace quorvel {

std::string ReconnectDispatcherCommunicator::socketUrl() const {
    if (m_bKillSwitchModeActive)
        return "ws://kill-switch.invalid/?COUNTER=";

    const std::int16_t platform = credentials().platformID;
    const bool named = platform == googlePlatform || platform == playGamesPlatform || platform == gameCenterPlatform;
    // Also without a token, or the attempt number would run on from the user id.
    return urlWithIdentity(named ? "DisplayName" : nullptr) + "&COUNTER=";
}

void ReconnectDispatcherCommunicator::relay(const Bytes& message) {
    Bytes frame = client_frame::Relay(DispatcherProtocol_i::nSERVER_TYPE_LOUNGE, loungeServerID(), m_nLastReceivedID,
                                      m_cUnconfirmedMessagesSent.nextMessageID(), message);
    m_cUnconfirmedMessagesSent.addMessage(frame);
    sendIfOpen(std::move(frame));
}

void ReconnectDispatcherCommunicator::resetMessages() {
    m_nLastReceivedID = -1;
    m_repeatsSince.reset();
    m_cUnconfirmedMessagesSent.clear();
}

void ReconnectDispatcherCommunicator::onOpen() {
    if (m_bKillSwitchModeActive) {
        close();
        return;
    }
    DispatcherCommunicator::onOpen();
    // A resumed session sends again what it kept, and some of that has come already.
    m_repeatsSince.reset();
    for (const auto& [id, frame] : m_cUnconfirmedMessagesSent.getPendingMessages()) {
        Log::info(fmt::format("Resending message {}", id));
        sendIfOpen(frame);
    }
}

void ReconnectDispatcherCommunicator::killSwitch(bool kill) {
    if (kill == m_bKillSwitchModeActive)
        return;
    Log::info(fmt::format("Initiating KILLSWITCH with value: {}", kill));
    m_bKillSwitchModeActive = kill;
    if (kill) {
        markClosed();
        close();
    }
}

void ReconnectDispatcherCommunicator::handleRelay(MessageRouter& frame) {
    // The numbers count even when the message behind them is broken, so the two are read apart.
    const auto [serverID, serverType, confirmedID, number] = server_frame::RelayHeader.read(frame.reader());
    if (number <= m_nLastReceivedID)
        return noteRepeat();
    m_repeatsSince.reset();
    m_nLastReceivedID = number;
    m_cUnconfirmedMessagesSent.confirm(std::int64_t{confirmedID} + 1);
    deliver(serverType, frame.reader().getNextByteArray());
}

void ReconnectDispatcherCommunicator::noteRepeat() {
    // One garbled number, or a server that numbers afresh, would otherwise have every later frame taken for a repeat.
    const double now = Clock::time();
    if (!m_repeatsSince)
        m_repeatsSince = now;
    if (now - *m_repeatsSince < repeatsOnlySeconds || std::exchange(m_bNumberingLost, true))
        return;
    Log::warning(fmt::format("Only repeats for {} s: the numbering of the dispatcher is lost", repeatsOnlySeconds));
    NumberingLost();
}

void ReconnectDispatcherCommunicator::handleControl(MessageRouter& frame) {
    DispatcherCommunicator::handleControl(frame);
    if (frame.id() == server_frame::Disconnect.id) {
        Log::info("[DISCONNECT] setting connection counter to 0");
        markClosed();
    }
    frame.on(server_frame::ConnectStatus, [this](std::uint8_t status) {
        if (status == DispatcherProtocol_i::nCONNECT_STATUS_NEW_CONNECTION) {
            Log::info("resetting messageid");
            m_cUnconfirmedMessagesSent.clear();
        }
        if (lounge())
            lounge()->connectionStatus(status);
    });
}

} // namespace quorvel
