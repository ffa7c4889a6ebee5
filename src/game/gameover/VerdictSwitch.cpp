/*
 * Gives animation clips two named handlers that turn this component's object on and off.
 */
#include "game/gameover/VerdictSwitch.h"

#include "engine/scene/Binder.h"

namespace quorvel {

REGISTER_COMPONENT(VerdictSwitch);

void VerdictSwitch::bind(Binder& scene) {
    scene.handler("Activate", &VerdictSwitch::Activate);
    scene.handler("Deactivate", &VerdictSwitch::Deactivate);
}

} // namespace quorvel
