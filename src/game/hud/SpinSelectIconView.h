#pragma once

#include "engine/scene/Component.h"

namespace quorvel {

/// The cue ball on the spin button, whose dot mirrors the one of the spin dialog.
class SpinSelectIconView : public Component {
public:
    /// The dot's offset as shares of the ball's half width and half height, y up. The dot moves at the next redraw.
    void SetPercentages(float x, float y) { m_offset = {x, y}; }
    /// Redraws the dot.
    void SetRedDotLocation() const;
    void ResetSpinDotLocation();

protected:
    void bind(Binder& scene) override;

private:
    Ref<SceneObject> m_redDot;
    Ref<SceneObject> m_referenceBase;
    Vec2 m_offset;
};

} // namespace quorvel
