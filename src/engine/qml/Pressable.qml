import QtQuick

// An object with a `Button` component.
ControlNode {
    signal clicked

    Script {
        type: "Button"
    }
}
