#pragma once

#include "engine/input/Pointer.h"
#include "engine/scene/Component.h"

namespace tindral {
class ScrollView;
} // namespace tindral

namespace quorvel {

/// Hands a drag of its object on to an enclosing scroll view once it has gone far enough up or down.
class DragHelper : public Component, public DragListener {
public:
    void onDrag(const PointerEvent& event) override;

    /// How far the present drag has gone sideways, in screen pixels.
    float dragDistance = 0;

protected:
    void bind(Binder& scene) override;

private:
    /// Screen pixels: `dragThreshold` in QML.
    float m_handOverDistance = 100;
    Ref<ScrollView> scrollRect;
};

} // namespace quorvel
