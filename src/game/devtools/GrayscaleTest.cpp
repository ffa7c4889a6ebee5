/*
 * At start, disables the look through the EnableDisableComponent, and does nothing where there is
 * none.
 */
#include "game/devtools/GrayscaleTest.h"

#include "engine/scene/Binder.h"
#include "game/ui/effects/EnableDisableComponent.h"

namespace quorvel {

REGISTER_COMPONENT(GrayscaleTest);

void GrayscaleTest::onStart() {
    if (const auto comp = component<EnableDisableComponent>())
        comp->DoDisable();
}

} // namespace quorvel
