#pragma once

#include "engine/scene/Component.h"

namespace tindral {
class Animator;
}

namespace quorvel {

class InGameHudView;
class TargetZoneGradient;

/// `Green` is the perfect band.
enum class AccuracyZone { None, Green, Yellow, Orange, Red };

/// The skill meter: a swinging cursor whose place at the release decides how much the shot's direction is spoilt.
class PrecisionController : public Component {
public:
    /// Radians of the swing a second, for the weakest and the strongest cue.
    static constexpr float m_vMIN_SPEED = 4.5F;
    static constexpr float m_vMAX_SPEED = 7.5F;

    /// Shapes the meter for the equipped cue.
    void InitializePrecission();
    void UpdateCursorZone();
    void SetCuePower(float power);
    void StartDrag() { IsDragging = true; }
    void EndDrag();

    /// The release: shows, plays and reports the zone, and returns the error in radians.
    float getAccuracy();
    /// For a height above the zone's centre.
    AccuracyZone GetCursorZone(float cursorHeight) const;
    /// Where the cursor stands now.
    AccuracyZone GetCursorZone() const;

protected:
    void bind(Binder& scene) override;
    void onEnable() override;
    void onUpdate() override;

private:
    void hideResults() const;
    Task ShowCursorFX();
    Task ShowPerfectZoneFX();
    Task HandleFTUEState4();

    Ref<SceneObject> m_cCursor;
    Ref<SceneObject> m_cCursorFX;
    Ref<SceneObject> m_cPerfectFx;
    Ref<SceneObject> m_cUnsteadyFx;
    Ref<SceneObject> m_cMissFx;
    Ref<Animator> m_cPerfectMiddleFx;
    Ref<SceneObject> m_cTargetZoneMask;
    Ref<TargetZoneGradient> targetZoneGradient;
    Ref<InGameHudView> m_cInGameHudView;

    /// The phase of the swing.
    float m_vCounter = 0;
    float m_vSpeed = m_vMIN_SPEED;
    float m_vMaxSpeed = m_vMAX_SPEED;
    /// The cue's visual power as a fraction, and the power that the notch is pulled to.
    float m_vPower = 0.1F;
    float m_vPowerUsed = 0;
    float yMin = 0;
    float yMax = 0;
    bool IsDragging = true;
    bool m_isFirstRoom = false;
};

} // namespace quorvel
