/*
 * Turns a pull on the power bar into a shot. A drag first takes the shared control lock; each
 * movement then goes through updatePos, which clamps the notch, derives the power from its height
 * and passes it to the cue and, with the cue control feature on, to the accuracy meter. Letting go
 * stops the meter, reads its error and reports power and error to the game listener. If the lock
 * is lost in mid-pull, onUpdate ends the pull without a shot.
 */
#include "game/match/controls/DraggableNotch.h"

#include "engine/app/Screen.h"
#include "engine/scene/Binder.h"
#include "game/hud/InGameHudView.h"
#include "game/match/controls/CueScript.h"
#include "game/match/controls/PrecisionController.h"
#include "game/match/controls/ShotControlLock.h"
#include "game/match/controls/ShotControlsListener.h"
#include "game/model/config/StartupFeatureConfiguration.h"

namespace quorvel {

REGISTER_COMPONENT(DraggableNotch);

void DraggableNotch::bind(Binder& scene) {
    scene.field("m_cMaxTopPosition", m_cMaxTopPosition);
    scene.field("m_cMinBottomPosition", m_cMinBottomPosition);
    scene.field("m_cRootObject", m_cRootObject);
    scene.field("m_cTextureScrollComponent", m_cTextureScrollComponent);
    scene.field("m_cTextureCueControlComponent", m_cTextureCueControlComponent);
    scene.field("m_cPowerBackground", m_cPowerBackground);
    scene.field("m_cAccuracyController", m_cAccuracyController);
    scene.field("m_cCueScript", m_cCueScript);
    scene.optional("m_cGameScript", m_cGameScript);
    scene.optional("m_cInGameHudView", m_cInGameHudView);
    scene.optional("m_cSwitchCueContainer", m_cSwitchCueContainer);
}

void DraggableNotch::resetUserInteracting() {
    ShotControlLock::Instance().release(ShotControl::Notch);
}

void DraggableNotch::onEnable() {
    const bool hasMeter = features().m_isCueControlOn;
    // Chosen before returnToTop, because updatePos sets the height of the selected picture.
    m_cSelectedScrollComponent = hasMeter ? m_cTextureCueControlComponent : m_cTextureScrollComponent;
    m_cTextureCueControlComponent->setActive(hasMeter);
    m_cTextureScrollComponent->setActive(!hasMeter);
    m_cPowerBackground->setActive(!hasMeter);
    m_cAccuracyController->setActive(hasMeter);

    // Once more in the next frame, when the meter has certainly been enabled too.
    m_bForceUpdate = true;
    returnToTop();
}

void DraggableNotch::onUpdate() {
    // The controller may end a pull, at a time-out for example.
    const bool cutOff = m_held && !ShotControlLock::Instance().isHeldBy(ShotControl::Notch);
    if (cutOff)
        setHeld(false);
    // The exchange stands first so that the flag is cleared even in a frame that also has a
    // cut-off.
    if (std::exchange(m_bForceUpdate, false) || cutOff)
        returnToTop();
}

void DraggableNotch::onDisable() {
    resetUserInteracting();
    setHeld(false);
}

bool DraggableNotch::isPulled() const {
    return m_bIsControllable && ShotControlLock::Instance().isHeldBy(ShotControl::Notch);
}

float DraggableNotch::heightOf(Vec2 world) const {
    return m_cRootObject->parent()->worldToLocal(world).y;
}

void DraggableNotch::onBeginDrag(const PointerEvent& event) {
    if (!m_bIsControllable || !ShotControlLock::Instance().acquire(ShotControl::Notch))
        return;
    // Measured from where the pointer went down, not from where the drag was recognised. With the
    // notch at 40 and the press at 30 the grip is 10, so a pointer at 5 puts the notch at 15.
    m_grip = m_cRootObject->localPosition().y - heightOf(Screen::screenToWorld(event.pressPosition));
    if (m_cGameScript)
        m_cGameScript->userHasStartedInteractingWithPowerControl();
    setHeld(true);
}

void DraggableNotch::onDrag(const PointerEvent& event) {
    if (isPulled())
        updatePos(heightOf(event.worldPosition) + m_grip);
}

void DraggableNotch::onEndDrag(const PointerEvent& event) {
    if (!isPulled())
        return;
    // Applies the release position while the lock is still held, since onDrag ignores a notch that
    // is not pulled.
    onDrag(event);
    resetUserInteracting();
    m_cAccuracyController->EndDrag();
    const float error = m_cAccuracyController->getAccuracy();
    if (m_cGameScript)
        m_cGameScript->callbackFromPowerControl_shotTaken(m_vPower, error);
    // Lock and flag are both cleared within this call, so onUpdate does not take a finished shot
    // for a cut-off pull.
    setHeld(false);
}

void DraggableNotch::returnToTop() {
    updatePos(std::numeric_limits<float>::max());
}

void DraggableNotch::updatePos(float height) {
    const float halfNotch = m_cRootObject->height() / 2;
    const float top = m_cMaxTopPosition->localPosition().y - halfNotch;
    const float bottom = m_cMinBottomPosition->localPosition().y - halfNotch;
    const float y = std::max(std::min(height, top), bottom);
    m_cRootObject->setLocalPosition({m_cRootObject->localPosition().x, y});
    m_cSelectedScrollComponent->setHeight(top - y);

    // Runs from 0 at the top to 1 at the bottom: with top 100 and bottom -100, a notch at 50 gives
    // 0.25.
    m_vPower = inverseMix(top, bottom, y);
    m_cCueScript->setPower(m_vPower);
    if (features().m_isCueControlOn) {
        m_cAccuracyController->UpdateCursorZone();
        m_cAccuracyController->SetCuePower(m_vPower);
        m_cAccuracyController->StartDrag();
    }
}

void DraggableNotch::setHeld(bool held) {
    // Only a real change goes on, so onDisable may call this without a pull and not disturb the
    // chat.
    if (std::exchange(m_held, held) == held)
        return;
    object()->set("held", held);
    if (m_cInGameHudView && features().m_emojiOn) {
        if (held)
            m_cInGameHudView->ChatDisableOnPowerTriggerPress();
        else
            m_cInGameHudView->ChatEnableOnPowerTriggerRelease();
    }
    setActiveIfPresent(m_cSwitchCueContainer, !held);
}

} // namespace quorvel
