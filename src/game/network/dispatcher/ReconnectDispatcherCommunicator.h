// The game's dispatcher link: numbers its frames, and resends the unconfirmed ones whenever the socket opens.
#pragma once

#include "base/Event.h"
#include "game/network/dispatcher/DispatcherCommunicator.h"
#include "protocol/dispatcher/PendingMessageList.h"

namespace quorvel {

class ReconnectDispatcherCommunicator final : public DispatcherCommunicator {
public:
    /// A link that has dropped every frame it received as a repeat for this long has lost the server's numbering.
    static constexpr double repeatsOnlySeconds = 5;
    /// Raised once by such a link: only a new session mends it.
    static inline Event<> NumberingLost;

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
    void noteRepeat();

    network::util::PendingMessageList m_cUnconfirmedMessagesSent;
    std::int32_t m_nLastReceivedID = -1;
    bool m_bKillSwitchModeActive = false;
    /// When the frames that have come since the last new one, all repeats, began.
    std::optional<double> m_repeatsSince;
    bool m_bNumberingLost = false;
};

} // namespace quorvel
