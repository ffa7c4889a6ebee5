#pragma once

#include "engine/scene/Component.h"

namespace quorvel {

/// Gathers overlays under one container.
class OverlayManager : public Component {
public:
    /// The object stays where it is on screen.
    void AddChild(const Ref<SceneObject>& overlay);
    bool IsPresent(const Ref<SceneObject>& overlay) const { return overlay->parent() == m_overlayContainer; }

protected:
    void bind(Binder& scene) override;

private:
    Ref<SceneObject> m_overlayContainer;
};

} // namespace quorvel
