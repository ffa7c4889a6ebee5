#pragma once

#include "engine/scene/Component.h"
#include "platform/Reachability.h"

namespace quorvel {

/// Reads the start-up data into the application model, and tells the player when the network goes away.
class ApplicationManager : public Component {
public:
    /// The data is there before any view starts, and is announced after they all have.
    int priority() const override { return 50; }

protected:
    void onWake() override;
    void onStart() override;

private:
    void onReachability(NetworkReachability reachability);

    std::string navigationStartup;
    bool m_dataLoaded = false;
    NetworkReachability m_reachability = NetworkReachability::ViaLocalAreaNetwork;
};

} // namespace quorvel
