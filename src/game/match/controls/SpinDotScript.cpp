/*
 * Turns touches on the ball picture into a spin direction and reports it. Presses and drags only
 * move the dot and update the spin; a click, the end of a drag or a direction button also goes
 * through choose, which closes the dialog. Enabling it reads the current spin back from the game
 * script, if one is bound.
 */
#include "game/match/controls/SpinDotScript.h"

#include "engine/scene/Binder.h"
#include "game/match/controls/ShotControlsListener.h"

namespace quorvel {

REGISTER_COMPONENT(SpinDotScript);
REGISTER_COMPONENT(ClickOutsideSpinDialogScript);

void SpinDotScript::bind(Binder& scene) {
    scene.field("m_cDotImage", m_cDotImage);
    scene.field("m_cDialogRootObject", m_cDialogRootObject);
    scene.optional("m_cGameScript", m_cGameScript);
    scene.handler("topSpinButtonPressed", &SpinDotScript::topSpinButtonPressed);
    scene.handler("backSpinButtonPressed", &SpinDotScript::backSpinButtonPressed);
    scene.handler("leftSpinButtonPressed", &SpinDotScript::leftSpinButtonPressed);
    scene.handler("rightSpinButtonPressed", &SpinDotScript::rightSpinButtonPressed);
    scene.handler("closeButtonPressed", &SpinDotScript::closeButtonPressed);
}

void SpinDotScript::onEnable() {
    // The game script counts backspin as positive y while the dialog has y up, so y changes sign
    // here.
    if (m_cGameScript)
        m_spin = {m_cGameScript->getSpinX(), -m_cGameScript->getSpinY()};
    updatePosFromGame(m_spin.x, m_spin.y);
}

void SpinDotScript::updatePosFromGame(float spinX, float spinY) const {
    m_cDotImage->setLocalPosition(Vec2{spinX, spinY} * vMAX_LENGTH);
}

Vec2 SpinDotScript::pointOf(const PointerEvent& event) const {
    return m_cDotImage->parent()->worldToLocal(event.worldPosition);
}

void SpinDotScript::moveDot(Vec2 point) {
    // The spin keeps only the direction, while the dot stops at the rim: the point (210, 280) is
    // 350 long, so the spin is (0.6, 0.8) and the dot lands at (84, 112).
    m_spin = point.normalized();
    m_cDotImage->setLocalPosition(m_spin * std::min(point.length(), vMAX_LENGTH));
}

void SpinDotScript::choose(Vec2 point) {
    // The dot moves first, because closing reports the spin that moveDot sets.
    moveDot(point);
    closeButtonPressed();
}

void SpinDotScript::closeButtonPressed() {
    if (m_cGameScript)
        m_cGameScript->callbackFromSpinDialog_setSpin(m_spin.x, m_spin.y);
    m_cDialogRootObject->setActive(false);
}

void ClickOutsideSpinDialogScript::bind(Binder& scene) {
    scene.field("m_cSpinDotScript", m_cSpinDotScript);
}

} // namespace quorvel
