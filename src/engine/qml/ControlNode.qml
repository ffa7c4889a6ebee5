import QtQuick
import Tindral

// What all controls have. It draws nothing: a look binds to `pressed`, `hovered` and `interactable`. Its values are
// those of `ControlItem`: `interactable` (true) and `sound`, and `pressed` and `hovered`, which the component writes.
// It stops the pointer.
ControlItem {}
