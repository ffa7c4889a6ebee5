// Switches the season room's coming-soon stand-in on and off, and tells the home screen.
#pragma once

#include "engine/scene/Component.h"

namespace quorvel {

class SeasonRoomTester : public Component {
public:
    void AddSeasonRoom();
    void RemoveSeasonRoom();

protected:
    void bind(Binder& scene) override;
};

} // namespace quorvel
