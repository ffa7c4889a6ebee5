#pragma once

#include "game/match/controls/SpinDotScript.h"

namespace quorvel {

class SpinSelectIconView;

/// The spin dialog that remembers where on the ball the dot was put, and mirrors that on the HUD's spin button.
class SpinDotScriptV2 : public SpinDotScript {
public:
    void ResetSpinDotLocation();
    void closeButtonPressed() override;

protected:
    void bind(Binder& scene) override;
    void onEnable() override;

private:
    Vec2 ballRadii() const { return object()->size() / 2; }

    Ref<SpinSelectIconView> m_spinSelectionView;
    /// The dot's place, from -1 to 1 across the picture.
    Vec2 m_percent;
};

} // namespace quorvel
