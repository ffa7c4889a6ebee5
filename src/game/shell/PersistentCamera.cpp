/*
 * Keeps one camera alive across scenes and hands it to canvas layers as they are enabled; while
 * there is none, a layer's camera stays unchanged.
 */
#include "game/shell/PersistentCamera.h"

#include "engine/scene/Binder.h"
#include "engine/scene/Camera.h"
#include "game/ui/LastingInstance.h"

namespace quorvel {

REGISTER_COMPONENT(PersistentCamera);
REGISTER_COMPONENT(DynamicCamera);

void PersistentCamera::onWake() {
    becomeLastingInstance(*this);
}

void DynamicCamera::onEnable() {
    if (const auto persistent = sceneInstance<PersistentCamera>())
        component<CanvasLayer>()->setCamera(persistent->component<Camera>());
}

} // namespace quorvel
