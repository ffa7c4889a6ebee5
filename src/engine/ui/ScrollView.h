#pragma once

#include "engine/input/Pointer.h"
#include "engine/scene/Component.h"

namespace tindral {

/// Moves a content object behind a viewport by drag and wheel, with momentum and soft ends: `Scroller` in QML.
/// Content smaller than the viewport rests at its top left.
class ScrollView : public Component, public DragListener, public WheelListener {
public:
    Ref<SceneObject> content() const { return m_content; }
    Ref<SceneObject> viewport() const { return object(); }

    /// How far the content can move.
    Vec2 range() const;
    /// 0 is the left end. Setting either brings the layout up to date and stops the momentum.
    float horizontalPosition() const;
    void setHorizontalPosition(float position);
    /// 1 is the top.
    float verticalPosition() const;
    void setVerticalPosition(float position);

    /// In canvas units a second.
    Vec2 velocity;
    void stopMovement() { velocity = {}; }
    bool isDragging() const { return m_dragging; }

    /// The axes along which the player can scroll.
    bool horizontal = false;
    bool vertical = true;

    /// The content has moved, for whatever reason: both normalised positions.
    Event<Vec2> scrolled;

    void onBeginDrag(const PointerEvent& event) override;
    void onDrag(const PointerEvent& event) override;
    void onEndDrag(const PointerEvent& event) override;
    void onWheel(float notches) override;

protected:
    void bind(Binder& scene) override;
    void onLateUpdate() override;
    void onDisable() override;

    /// Moves the content without disturbing a drag or the momentum.
    void shiftContent(Vec2 motion);

private:
    /// How far the content has moved left and up from its rest.
    Vec2 travel() const;
    void setTravel(Vec2 travel);
    Vec2 clamped(Vec2 travel) const;
    Vec2 freeAxes() const { return {horizontal ? 1.0F : 0.0F, vertical ? 1.0F : 0.0F}; }
    void coast(float seconds);

    Ref<SceneObject> m_content;
    bool m_dragging = false;
    Vec2 m_dragStartPointer;
    Vec2 m_dragStartTravel;
    Vec2 m_lastTravel;
};

} // namespace tindral
