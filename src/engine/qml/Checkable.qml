import QtQuick

// An object with a `Toggle` component.
ControlNode {
    property bool checked: false

    signal toggled

    Script {
        type: "Toggle"
    }
}
