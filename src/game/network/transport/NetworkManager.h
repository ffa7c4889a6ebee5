// Polls whether the device can reach a network.
#pragma once

#include "base/Event.h"
#include "base/Task.h"
#include "platform/Reachability.h"

namespace quorvel {

class NetworkManager : public Tracked {
public:
    /// Seconds between checks.
    static constexpr double DURATION = 5;

    /// Raised at every check, changed or not.
    static inline Event<NetworkReachability> OnNetworkReachabilityChanged;

    static NetworkManager& Instance();

    /// Checks at once and then regularly.
    void StartNetworkManager();
    void CancelNetworkManager() { m_poll.cancel(); }
    static void CheckNetworkAvailability();

private:
    Task m_poll;
};

} // namespace quorvel
