#pragma once

#include <optional>

namespace tindral {

enum class NetworkReachability { NotReachable = 0, ViaCarrierDataNetwork = 1, ViaLocalAreaNetwork = 2 };

/// How this machine can reach a server. Loopback counts, since the server may run here.
NetworkReachability networkReachability();
/// For tests: fixes the answer, or with none asks the system again.
void overrideNetworkReachability(std::optional<NetworkReachability> reachability);

} // namespace tindral
