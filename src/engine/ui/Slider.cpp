/*
 * Keeps its value and range in the object's properties and turns pointer positions into values.
 * Presses and drags both end in setValue, which limits the value and reports real changes only.
 */
#include "engine/ui/Slider.h"

#include "engine/scene/Binder.h"

namespace tindral {

REGISTER_COMPONENT(Slider);

void Slider::setValue(float value) {
    const float before = this->value();
    setValueSilently(value);
    // Compared after limiting: at the upper end, a still higher value reports nothing.
    if (this->value() == before)
        return;
    object()->invoke("moved");
    changed(this->value());
}

void Slider::setValueSilently(float value) {
    // With the ends reversed this order yields from, where std::clamp would be undefined.
    object()->set("value", std::max(object()->get("from").real(), std::min(value, object()->get("to").real())));
}

void Slider::setRange(float min, float max) {
    object()->set("from", min);
    object()->set("to", max);
    // Pulls the value into the new range, and reports it if it had to move.
    setValue(value());
}

void Slider::onPointerDown(const PointerEvent& event) {
    Control::onPointerDown(event);
    onDrag(event);
}

void Slider::onDrag(const PointerEvent& event) {
    if (!isInteractable())
        return;
    const Bounds track = object()->localBounds();
    const float inset = object()->get("trackInset").real();
    // With a track from 0 to 200 and an inset of 10, a pointer at 55 gives 0.25.
    const float share =
        inverseMix(track.min.x + inset, track.max.x - inset, object()->worldToLocal(event.worldPosition).x);
    setValue(mix(object()->get("from").real(), object()->get("to").real(), share));
}

} // namespace tindral
