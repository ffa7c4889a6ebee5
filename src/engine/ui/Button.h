#pragma once

#include "engine/ui/Control.h"

namespace tindral {

/// A control that is clicked: `Pressable` in QML.
class Button : public Control {
public:
    /// Raised after the `clicked` signal of the QML item.
    Event<> clicked;

    void onClick(const PointerEvent& event) override;
};

} // namespace tindral
