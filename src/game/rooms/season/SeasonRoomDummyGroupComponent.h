#pragma once

#include "engine/scene/Component.h"

namespace tindral {
class Text;
}

namespace quorvel {

/// What a season room's card shows before the room exists: the season's logo, and the time until it starts.
class SeasonRoomDummyGroupComponent : public Component {
public:
    /// The clock does not tick by itself.
    void CalculateTime();
    void hideClock();

protected:
    void bind(Binder& scene) override;
    void onEnable() override;

private:
    /// In the order of `SeasonRoomID`, which counts from 1.
    std::vector<Ref<SceneObject>> seasonLogo;
    Ref<Text> m_seasonRoomTimerText;
    Ref<SceneObject> m_containerClock;
};

} // namespace quorvel
