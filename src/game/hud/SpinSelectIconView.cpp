/*
 * Draws the chosen spin as a dot on the button's ball.
 */
#include "game/hud/SpinSelectIconView.h"

#include "engine/scene/Binder.h"

namespace quorvel {

REGISTER_COMPONENT(SpinSelectIconView);

void SpinSelectIconView::bind(Binder& scene) {
    scene.field("m_redDot", m_redDot);
    scene.field("m_referenceBase", m_referenceBase);
}

void SpinSelectIconView::SetRedDotLocation() const {
    // On a base 80 wide, an offset of 0.5 puts the dot 20 from the centre.
    m_redDot->setLocalPosition(m_offset * m_referenceBase->size() / 2);
}

void SpinSelectIconView::ResetSpinDotLocation() {
    m_offset = {};
    SetRedDotLocation();
}

} // namespace quorvel
