/*
 * Keeps a layer's drawn property equal to its own enabled flag combined with its camera's state,
 * computing it anew when either switches.
 */
#include "engine/scene/Camera.h"

#include "engine/scene/Binder.h"

namespace tindral {

REGISTER_COMPONENT(Camera);
REGISTER_COMPONENT(CanvasLayer);

void CanvasLayer::bind(Binder& scene) {
    scene.optional("camera", m_camera);
}

void CanvasLayer::setCamera(const Ref<Camera>& camera) {
    // Waking passes m_camera in again, so the old subscription goes first; otherwise refresh would
    // be registered twice.
    if (m_camera)
        m_camera->switched.removeAll(this);
    m_camera = camera;
    if (m_camera)
        m_camera->switched.add(this, &CanvasLayer::refresh);
    refresh();
}

void CanvasLayer::refresh() {
    object()->set("drawn", isEnabled() && (!m_camera || m_camera->isActiveAndEnabled()));
}

} // namespace tindral
