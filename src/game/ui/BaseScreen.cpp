/*
 * Binds the scene's "screenName" field, which tells one screen from another.
 */
#include "game/ui/BaseScreen.h"

#include "engine/scene/Binder.h"

namespace quorvel {

REGISTER_COMPONENT(BaseScreen);

void BaseScreen::bind(Binder& scene) {
    scene.field("screenName", screenName);
}

} // namespace quorvel
