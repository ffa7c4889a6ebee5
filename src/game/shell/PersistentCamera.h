#pragma once

#include "engine/scene/Component.h"

namespace quorvel {

/// Makes the camera on its object the one that outlives all scenes.
class PersistentCamera : public Component {
protected:
    void onWake() override;
};

/// Has the canvas layer on its object follow the persistent camera, which another scene's file cannot name.
class DynamicCamera : public Component {
protected:
    void onEnable() override;
};

} // namespace quorvel
