#pragma once

#include "engine/input/Pointer.h"
#include "engine/scene/Component.h"

namespace tindral {

/// What can be pressed. Its look follows the properties of its `ControlNode` in QML.
class Control : public Component, public PressListener {
public:
    /// False also while an `OpacityGroup` above forbids it.
    bool isInteractable() const;
    void setInteractable(bool interactable) { object()->set("interactable", interactable); }

    void onPointerDown(const PointerEvent& event) override;
    void onPointerUp(const PointerEvent& event) override;
    void onHover(bool inside) override;

protected:
    void bind(Binder& scene) override;
    void onDisable() override;
    /// Plays the control's `sound`, if it has one.
    void playFeedback() const;
};

} // namespace tindral
