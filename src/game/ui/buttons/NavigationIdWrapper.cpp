/*
 * Reads from the scene the navigation id that its getter hands out.
 */
#include "game/ui/buttons/NavigationIdWrapper.h"

#include "engine/scene/Binder.h"

namespace quorvel {

REGISTER_COMPONENT(NavigationIdWrapper);

void NavigationIdWrapper::bind(Binder& scene) {
    scene.field("m_navigationId", m_navigationId);
}

} // namespace quorvel
