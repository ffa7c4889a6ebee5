#pragma once

#include "engine/input/Pointer.h"
#include "engine/ui/Image.h"

namespace quorvel {

class CueScript;

/// The hand by which the player drags a cue ball that is in hand. Whose turn it is comes from `TableState`.
class HandScript : public Component, public DragListener {
public:
    /// From the cue ball's centre to the hand, and so to the finger that drags it.
    static constexpr Vec2 offset{30, -10};

    /// Until the next frame finds the cue ball movable.
    void forceHide() const { setShown(false); }
    /// Puts the cue ball on the free spot nearest to where a hand at this world point holds it.
    void positionCueBall(Vec2 world) const;

    void onBeginDrag(const PointerEvent& event) override;
    void onDrag(const PointerEvent& event) override;
    void onEndDrag(const PointerEvent& event) override;
    float dragThreshold() const override { return 2; }
    /// Before the controller, whose `forceHide` must have the last word in a frame.
    int priority() const override { return -1; }

protected:
    void bind(Binder& scene) override;
    void onUpdate() override;
    void onDisable() override { setDragging(false); }

private:
    bool mayMoveBall() const;
    void setShown(bool shown) const;
    void setDragging(bool dragging);

    Ref<Image> m_cHandImage;
    Ref<Image> m_cHandShadowImage;
    Ref<CueScript> m_cCueScript;
    bool m_bIsDragging = false;
};

} // namespace quorvel
