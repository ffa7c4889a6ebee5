#include "game/match/controls/SpinDotScriptV2.h"

#include "engine/scene/Binder.h"
#include "game/hud/SpinSelectIconView.h"

namespace quorvel {

REGISTER_COMPONENT(SpinDotScriptV2);

void SpinDotScriptV2::bind(Binder& scene) {
    SpinDotScript::bind(scene);
    scene.optional("m_spinSelectionView", m_spinSelectionView);
}

void SpinDotScriptV2::onEnable() {
    // The spin follows the dot, so closing the dialog untouched never leaves a spin that the button does not show.
    moveDot(m_percent * ballRadii());
}

void SpinDotScriptV2::ResetSpinDotLocation() {
    m_percent = {};
    moveDot({});
}

void SpinDotScriptV2::closeButtonPressed() {
    const Vec2 dot = m_cDotImage->localPosition();
    m_percent = {dot.x / ballRadii().x, dot.y / ballRadii().y};
    // ICON
    SpinDotScript::closeButtonPressed();
}

} // namespace quorvel
