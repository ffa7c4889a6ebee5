#pragma once

#include "engine/scene/Component.h"

namespace quorvel {

/// Slides a mask upwards over a child of it that stays where it is on the screen.
class MaskMove : public Component {
protected:
    void bind(Binder& scene) override;
    void onWake() override;
    void onStart() override;
    void onUpdate() override;

private:
    Ref<SceneObject> myMaskImage;
    Ref<SceneObject> m_nestedChild;
    Vec2 m_steadyGlobalPos;
    /// Canvas units a frame.
    float m_yspeed = 1.2F;
};

} // namespace quorvel
