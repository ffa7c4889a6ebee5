import QtQuick
import Tindral

// A small clock with the time left after it: green while it counts towards a start.
Node {
    id: clock

    property color tone: Theme.softText
    property real size: 28

    readonly property alias label: label

    implicitWidth: label.x + label.implicitWidth
    implicitHeight: size + 4

    Animator {
        Clip {
            name: "clock_Idle"
            PropertyAction { target: clock; property: "tone"; value: Theme.softText }
        }
        Clip {
            name: "clock_ending"
            PropertyAction { target: clock; property: "tone"; value: Theme.positive }
        }
    }

    Glyph {
        anchors.verticalCenter: parent.verticalCenter
        name: "clock"
        size: clock.size
        tint: clock.tone
    }

    Body {
        id: label
        objectName: "TimeLeft"
        x: clock.size * 1.3
        height: clock.height
        fontSize: clock.size * 0.92
        color: clock.tone
        shadow: 2
    }
}
