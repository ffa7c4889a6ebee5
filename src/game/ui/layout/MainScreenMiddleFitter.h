#pragma once

#include "engine/scene/Component.h"

namespace quorvel {

/// Fits its object, each frame, into the rectangle that three other objects mark the corners of.
class MainScreenMiddleFitter : public Component {
public:
    void updateSizeAndPosition();

protected:
    void bind(Binder& scene) override;
    void onUpdate() override { updateSizeAndPosition(); }

private:
    Ref<SceneObject> m_cAboveLeftAnchor;
    Ref<SceneObject> m_cAboveRightAnchor;
    Ref<SceneObject> m_cBelowLeftAnchor;
};

} // namespace quorvel
