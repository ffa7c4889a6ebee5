#pragma once

#include "engine/ui/Control.h"

namespace tindral {

/// A switch: `Checkable` in QML. Of the toggles below one `ToggleGroup`, one at most is on.
class Toggle : public Control {
public:
    bool isOn() const { return object()->get("checked").flag(); }
    void setOn(bool on);
    void setOnSilently(bool on) { object()->set("checked", on); }

    Event<bool> changed;

    void onClick(const PointerEvent& event) override;
};

class ToggleGroup : public Component {};

} // namespace tindral
