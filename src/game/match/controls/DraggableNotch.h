#pragma once

#include "engine/input/Pointer.h"
#include "engine/scene/Component.h"

namespace quorvel {

class CueScript;
class InGameHudView;
class PrecisionController;
class ShotControlsListener;

/// The power control: the further down the notch is pulled the stronger the shot, and letting go shoots.
class DraggableNotch : public Component, public DragListener {
public:
    /// Ends a pull without a shot; the rest of the drag is ignored.
    static void resetUserInteracting();

    /// From 0 to 1.
    float getPower() const { return m_vPower; }

    void onBeginDrag(const PointerEvent& event) override;
    void onDrag(const PointerEvent& event) override;
    void onEndDrag(const PointerEvent& event) override;
    float dragThreshold() const override { return 2; }

    bool m_bIsControllable = true;

protected:
    void bind(Binder& scene) override;
    void onEnable() override;
    void onUpdate() override;
    void onDisable() override;

private:
    bool isPulled() const;
    float heightOf(Vec2 world) const;
    void updatePos(float height);
    void returnToTop();
    /// The buttons beside the bar make way while it is held.
    void setHeld(bool held);

    Ref<SceneObject> m_cMaxTopPosition;
    Ref<SceneObject> m_cMinBottomPosition;
    Ref<SceneObject> m_cRootObject;
    Ref<SceneObject> m_cTextureScrollComponent;
    Ref<SceneObject> m_cTextureCueControlComponent;
    Ref<SceneObject> m_cPowerBackground;
    Ref<SceneObject> m_cSwitchCueContainer;
    Ref<PrecisionController> m_cAccuracyController;
    Ref<CueScript> m_cCueScript;
    Ref<ShotControlsListener> m_cGameScript;
    Ref<InGameHudView> m_cInGameHudView;

    Ref<SceneObject> m_cSelectedScrollComponent;
    /// From the pointer's height to the notch's, during a pull.
    float m_grip = 0;
    float m_vPower = 0;
    bool m_bForceUpdate = false;
    bool m_held = false;
};

} // namespace quorvel
