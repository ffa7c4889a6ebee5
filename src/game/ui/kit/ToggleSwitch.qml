import QtQuick
import Tindral

// An on and off switch.
Checkable {
    id: toggle

    implicitWidth: 120
    implicitHeight: 64
    sound: Theme.clickSound

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        opacity: toggle.interactable ? 1 : 0.45
        color: toggle.checked ? Theme.green : Theme.well
        border.color: toggle.checked ? Theme.positive : Theme.outline
        border.width: 2

        Behavior on color {
            ColorAnimation { duration: Theme.quick }
        }

        Knob {
            x: toggle.checked ? parent.width - width - y : y
            y: 6
            height: parent.height - 2 * y
            held: toggle.pressed

            Behavior on x {
                NumberAnimation { duration: Theme.normal; easing.type: Easing.OutCubic }
            }
        }
    }
}
