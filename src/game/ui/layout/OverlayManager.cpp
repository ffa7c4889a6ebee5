/*
 * Moves overlays under the container, leaving alone one whose direct parent it already is.
 */
#include "game/ui/layout/OverlayManager.h"

#include "engine/scene/Binder.h"

namespace quorvel {

REGISTER_COMPONENT(OverlayManager);

void OverlayManager::bind(Binder& scene) {
    scene.field("m_overlayContainer", m_overlayContainer);
}

void OverlayManager::AddChild(const Ref<SceneObject>& overlay) {
    if (!IsPresent(overlay))
        overlay->setParent(m_overlayContainer, true);
}

} // namespace quorvel
