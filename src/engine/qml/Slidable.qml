import QtQuick

// An object with a `Slider` component.
ControlNode {
    property real from: 0
    property real to: 1
    property real value: 0
    // The room at each end that the value does not reach, for the handle.
    property real trackInset: 0
    readonly property real share: to > from ? (value - from) / (to - from) : 0

    signal moved

    Script {
        type: "Slider"
    }
}
