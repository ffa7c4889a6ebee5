/*
 * Moves the mask by a fixed step on each update, then puts the child back at the world position it
 * had at the start.
 */
#include "game/ui/tweens/MaskMove.h"

#include "base/Log.h"
#include "engine/scene/Binder.h"

namespace quorvel {

REGISTER_COMPONENT(MaskMove);

void MaskMove::bind(Binder& scene) {
    scene.optional("myMaskImage", myMaskImage);
    scene.optional("m_nestedChild", m_nestedChild);
    scene.field("m_yspeed", m_yspeed);
}

void MaskMove::onWake() {
    if (!m_nestedChild)
        Log::warning("Nested child not assigned!");
}

void MaskMove::onStart() {
    if (!m_nestedChild)
        return;
    m_steadyGlobalPos = m_nestedChild->worldPosition();
    Log::info(fmt::format("Global Position: ({:.2f}, {:.2f})", m_steadyGlobalPos.x, m_steadyGlobalPos.y));
}

void MaskMove::onUpdate() {
    if (!myMaskImage)
        return;
    // The step is not scaled by time: at 60 frames a second, 1.2 makes 72 units a second.
    myMaskImage->setLocalPosition(myMaskImage->localPosition() + Vec2{0, m_yspeed});
    // Must follow the mask's move, which carries the child along.
    if (m_nestedChild)
        m_nestedChild->setWorldPosition(m_steadyGlobalPos);
}

} // namespace quorvel
