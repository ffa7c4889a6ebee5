/*
 * Passes the QML item's editing signals on as events that carry the text, and starts or ends
 * editing by pointer.
 */
#include "engine/ui/InputField.h"

#include "engine/input/Input.h"
#include "engine/scene/Binder.h"

namespace tindral {

REGISTER_COMPONENT(InputField);

void InputField::bind(Binder& scene) {
    Control::bind(scene);
    scene.handler("changed", &InputField::raiseChanged);
    scene.handler("submitted", &InputField::raiseSubmitted);
    scene.handler("editingEnded", &InputField::raiseEditingEnded);
}

void InputField::onClick(const PointerEvent& /*event*/) {
    if (isInteractable())
        focus();
}

void InputField::onUpdate() {
    // A press that leaves this field selected does not end its editing.
    if (Input::wasPointerPressed() && Input::selected() != object())
        object()->invoke("endEditing");
}

} // namespace tindral
