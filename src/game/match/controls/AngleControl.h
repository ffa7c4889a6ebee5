#pragma once

#include "engine/input/Pointer.h"
#include "engine/ui/Image.h"

namespace quorvel {

class CueScript;

/// The wheel that turns the cue by small angles.
class AngleControl : public Component, public DragListener {
public:
    /// For a drag upwards over the whole height of the screen.
    static constexpr float degreesPerScreen = 15;

    /// Ends a turn of the wheel; the rest of the drag is ignored.
    static void resetUserInteracting();

    void onBeginDrag(const PointerEvent& event) override;
    void onDrag(const PointerEvent& event) override;
    void onEndDrag(const PointerEvent& event) override;
    float dragThreshold() const override { return 0; }

    bool m_bIsControllable = true;

protected:
    void bind(Binder& scene) override;
    void onDisable() override { resetUserInteracting(); }

private:
    Ref<Image> m_cRawImage;
    Ref<CueScript> m_cCueScript;
    /// Where the pointer was when the drag began, rather than where it was pressed: a turn measures from there.
    Vec2 m_cDragBeginScreenPos;
    float m_vUVRectYDragBegin = 0;
    /// Degrees since the drag began.
    float m_turn = 0;
};

} // namespace quorvel
