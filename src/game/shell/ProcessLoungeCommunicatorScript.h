#pragma once

#include "engine/scene/Component.h"

namespace quorvel {

/// From the first login on, handles one lounge message a frame and runs the timers of the rooms and the league.
class ProcessLoungeCommunicatorScript : public Component {
protected:
    void onUpdate() override;
};

} // namespace quorvel
