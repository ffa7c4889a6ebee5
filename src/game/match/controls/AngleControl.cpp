/*
 * Turns vertical drags into a small turn of the cue while the wheel's texture scrolls along. The
 * wheel must hold ShotControlLock from begin to end, so a drag that was refused or reset has no
 * further effect. onDrag previews the turn as the soft angle and onEndDrag locks it in.
 */
#include "game/match/controls/AngleControl.h"

#include "engine/app/Screen.h"
#include "engine/scene/Binder.h"
#include "game/match/controls/CueScript.h"
#include "game/match/controls/ShotControlLock.h"

namespace quorvel {

REGISTER_COMPONENT(AngleControl);

void AngleControl::bind(Binder& scene) {
    scene.field("m_cRawImage", m_cRawImage);
    scene.field("m_cCueScript", m_cCueScript);
}

void AngleControl::resetUserInteracting() {
    ShotControlLock::Instance().release(ShotControl::Wheel);
}

void AngleControl::onBeginDrag(const PointerEvent& event) {
    if (!m_bIsControllable || !ShotControlLock::Instance().acquire(ShotControl::Wheel))
        return;
    m_cDragBeginScreenPos = event.screenPosition;
    m_vUVRectYDragBegin = m_cRawImage->uvOffset().y;
    // Otherwise a drag that ends without moving would lock in the previous turn again.
    m_turn = 0;
}

void AngleControl::onDrag(const PointerEvent& event) {
    if (!m_bIsControllable || !ShotControlLock::Instance().isHeldBy(ShotControl::Wheel))
        return;
    constexpr float textureHeightsPerPixel = 0.25F;
    const float pixelsDown = m_cDragBeginScreenPos.y - event.screenPosition.y;
    m_cRawImage->setUv({m_cRawImage->uvOffset().x, m_vUVRectYDragBegin + pixelsDown * textureHeightsPerPixel},
                       m_cRawImage->uvSize());
    // Dragging up 540 pixels on a screen 1080 high makes pixelsDown -540 and the turn 7.5 degrees.
    m_turn = -pixelsDown / Screen::size().y * degreesPerScreen;
    m_cCueScript->setSoftAngle(m_turn);
}

void AngleControl::onEndDrag(const PointerEvent& /*event*/) {
    if (ShotControlLock::Instance().release(ShotControl::Wheel) && m_turn != 0)
        m_cCueScript->lockSoftAngle(m_turn);
}

} // namespace quorvel
