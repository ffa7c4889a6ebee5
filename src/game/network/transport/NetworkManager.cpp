/*
 * Runs a repeating task that reports the current reachability to the listeners of a static event,
 * starting with one immediate report.
 */
#include "game/network/transport/NetworkManager.h"

#include "base/Instances.h"

namespace quorvel {

NetworkManager& NetworkManager::Instance() {
    return instanceOf<NetworkManager>();
}

void NetworkManager::StartNetworkManager() {
    // Converts seconds to milliseconds: 5 becomes 5000.
    constexpr double period = DURATION * 1000;
    // Ends an earlier poll, so that a second start does not leave two running.
    CancelNetworkManager();
    m_poll = repeatEvery(this, period, period, CheckNetworkAvailability);
    CheckNetworkAvailability();
}

void NetworkManager::CheckNetworkAvailability() {
    OnNetworkReachabilityChanged(networkReachability());
}

} // namespace quorvel
