// The game's dispatcher link: numbers its frames, and resends the unconfirmed ones whenever the socket opens.
#pragma once

#include "game/network/dispatcher/DispatcherCommunicator.h"
#include "protocol/dispatcher/PendingMessageList.h"

namespace quorvel {

class ReconnectDispatcherCommunicator final : public DispatcherCommunicator {
public:
    using DispatcherCommunicator::DispatcherCommunicator;

    void relay(const Bytes& message) override;
    void resetMessages() override;
    void onOpen() override;

    /// Simulates an outage: while it is on, no connection succeeds.
    void killSwitch(bool kill);

private:
    std::string socketUrl() const override;
    void handleRelay(MessageRouter& frame) override;
    void handleControl(MessageRouter& frame) override;

    network::util::PendingMessageList m_cUnconfirmedMessagesSent;
    std::int32_t m_nLastReceivedID = -1;
    bool m_bKillSwitchModeActive = false;
};

} // namespace quorvel
