#pragma once

#include "engine/scene/Component.h"

namespace tindral {
class Image;
}

namespace quorvel {

class GameOverlayManager;
class SpinSelectIconView;

/// The buttons of a match: spin, and the choice of cue where quick chat does not take its place.
class InGameElementsView : public Component {
public:
    /// False until the tutorial has explained the power control.
    static bool IsFTUEStateClear();

    void OnClickSpinCue();
    void OnClickCueSelection();

    void SetRedDotLocation() const;
    void ResetSpinDotLocation() const;

    void ShowCharge() const { m_chargeButton->setActive(true); }
    void HideCharge() const { m_chargeButton->setActive(false); }
    void ShowBattery() const { m_battery->setActive(true); }
    void HideBattery() const { m_battery->setActive(false); }
    void ChargeBattery(float share) const;

protected:
    void bind(Binder& scene) override;
    void onEnable() override;

private:
    Ref<SceneObject> m_spinDialog;
    Ref<SceneObject> m_chargeButton;
    Ref<SceneObject> m_battery;
    Ref<SceneObject> m_chatBottomController;
    Ref<SceneObject> m_cueSelection;
    Ref<Image> m_batteryFiller;
    Ref<GameOverlayManager> m_gameOverlayManager;
    Ref<SpinSelectIconView> m_spinSelectionView;
};

} // namespace quorvel
