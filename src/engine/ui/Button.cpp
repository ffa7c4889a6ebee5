/*
 * Answers a click, unless the control is barred, with sound, QML signal and C++ event.
 */
#include "engine/ui/Button.h"

#include "engine/scene/Binder.h"

namespace tindral {

REGISTER_COMPONENT(Button);

void Button::onClick(const PointerEvent& /*event*/) {
    if (!isInteractable())
        return;
    playFeedback();
    object()->invoke("clicked");
    clicked();
}

} // namespace tindral
