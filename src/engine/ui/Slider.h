#pragma once

#include "engine/ui/Control.h"

namespace tindral {

/// A value in a range, chosen along the object's width: `Slidable` in QML.
class Slider : public Control, public DragListener {
public:
    float value() const { return object()->get("value").real(); }
    void setValue(float value);
    void setValueSilently(float value);
    void setRange(float min, float max);

    Event<float> changed;

    void onPointerDown(const PointerEvent& event) override;
    void onDrag(const PointerEvent& event) override;
    float dragThreshold() const override { return 0; }
};

} // namespace tindral
