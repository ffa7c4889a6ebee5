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
    // The icon redraws when the controller takes the spin.
    if (m_spinSelectionView)
        m_spinSelectionView->SetPercentages(m_percent.x, m_percent.y);
    SpinDotScript::closeButtonPressed();
}

} // namespace quorvel
