/*
 * Calls `CenterIt` on every update while `m_lockAtCenter` is set, and otherwise leaves the
 * position alone.
 */
#include "game/ui/layout/CenterChild.h"

#include "engine/scene/Binder.h"

namespace quorvel {

REGISTER_COMPONENT(CenterChild);

void CenterChild::bind(Binder& scene) {
    scene.field("m_lockAtCenter", m_lockAtCenter);
}

void CenterChild::onUpdate() {
    if (m_lockAtCenter)
        CenterIt();
}

} // namespace quorvel
