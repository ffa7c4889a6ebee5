#pragma once

#include "engine/input/Pointer.h"
#include "engine/scene/Component.h"

namespace quorvel {

class ShotControlsListener;

/// The spin dialog: the player puts a dot on a picture of the cue ball, which closes it.
///
/// The spin is always of full strength in the dot's direction, and none with the dot at the centre.
class SpinDotScript : public Component, public PressListener, public DragListener {
public:
    /// How far the dot can be from the centre.
    static constexpr float vMAX_LENGTH = 140;

    void topSpinButtonPressed() { choose({0, vMAX_LENGTH}); }
    void backSpinButtonPressed() { choose({0, -vMAX_LENGTH}); }
    void leftSpinButtonPressed() { choose({-vMAX_LENGTH, 0}); }
    void rightSpinButtonPressed() { choose({vMAX_LENGTH, 0}); }
    /// Reports the spin and closes the dialog.
    virtual void closeButtonPressed();
    void updatePosFromGame(float spinX, float spinY) const;

    void onPointerDown(const PointerEvent& event) override { moveDot(pointOf(event)); }
    void onDrag(const PointerEvent& event) override { moveDot(pointOf(event)); }
    void onEndDrag(const PointerEvent& event) override { choose(pointOf(event)); }
    void onClick(const PointerEvent& event) override { choose(pointOf(event)); }
    float dragThreshold() const override { return 0; }

protected:
    void bind(Binder& scene) override;
    void onEnable() override;
    void moveDot(Vec2 point);

    Ref<SceneObject> m_cDotImage;

private:
    Vec2 pointOf(const PointerEvent& event) const;
    void choose(Vec2 point);

    Ref<SceneObject> m_cDialogRootObject;
    Ref<ShotControlsListener> m_cGameScript;
    /// With y up.
    Vec2 m_spin;
};

/// Closes a spin dialog when its area is clicked.
class ClickOutsideSpinDialogScript : public Component, public PressListener {
public:
    void onClick(const PointerEvent& /*event*/) override { m_cSpinDotScript->closeButtonPressed(); }

protected:
    void bind(Binder& scene) override;

private:
    Ref<SpinDotScript> m_cSpinDotScript;
};

} // namespace quorvel
