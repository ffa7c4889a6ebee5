#include "platform/Reachability.h"

#include "base/Instances.h"

#include <QNetworkInterface>

namespace tindral {
namespace {

struct Override {
    std::optional<NetworkReachability> reachability;
};

} // namespace

NetworkReachability networkReachability() {
    if (const auto fixed = instanceOf<Override>().reachability)
        return *fixed;
    // The list holds the addresses of the interfaces that are up, loopback among them.
    return QNetworkInterface::allAddresses().isEmpty() ? NetworkReachability::NotReachable
                                                       : NetworkReachability::ViaLocalAreaNetwork;
}

void overrideNetworkReachability(std::optional<NetworkReachability> reachability) {
    instanceOf<Override>().reachability = reachability;
}

} // namespace tindral
