import QtQuick
import Tindral

// A control beside the table, which fades in and out as it is switched.
Node {
    id: control

    active: false
    shows: opacity > 0
    opacity: active ? 1 : 0

    Behavior on opacity { NumberAnimation { duration: control.active ? Theme.normal : Theme.slow; easing.type: Easing.InOutQuad } }
}
