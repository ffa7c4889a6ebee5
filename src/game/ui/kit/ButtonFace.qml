import QtQuick
import Tindral

// The glossy key that the buttons are drawn with. Its children ride on the cap, which sinks when `pressed`.
Item {
    id: face

    default property alias contents: cap.data
    property color tone: Theme.green
    property real radius: Math.min(22, height / 4)
    property real gloss: 1
    property bool pressed: false
    property bool hovered: false
    property bool dulled: false

    readonly property real depth: Math.round(height / 14)
    readonly property color shown: dulled ? Theme.disabled : hovered && !pressed ? Theme.lit(tone, 0.1) : tone

    Rectangle {
        y: face.depth
        width: face.width
        height: cap.height + 3
        radius: face.radius + 1
        color: "#50000000"
        visible: !face.dulled
    }

    Rectangle {
        y: face.depth
        width: face.width
        height: cap.height
        radius: face.radius
        color: Qt.darker(face.shown, face.dulled ? 1.3 : 1.8)
    }

    Rectangle {
        id: cap

        y: face.pressed ? face.depth - 1 : 0
        width: face.width
        height: face.height - face.depth
        radius: face.radius
        border.color: Theme.lit(face.shown, face.dulled ? 0.05 : 0.22)
        border.width: 2
        gradient: Gradient {
            GradientStop {
                position: 0
                color: face.dulled || face.pressed ? face.shown : Theme.lit(Qt.lighter(face.shown, 1.3), 0.14 * face.gloss)
            }
            GradientStop { position: 1; color: face.shown }
        }

        Behavior on y {
            NumberAnimation { duration: Theme.quick / 2 }
        }

        Rectangle {
            x: 7
            y: 6
            width: parent.width - 2 * x
            height: parent.height * 0.42
            radius: Math.max(0, face.radius - 6)
            opacity: face.dulled || face.pressed ? 0 : face.gloss
            gradient: Gradient {
                GradientStop { position: 0; color: "#4dffffff" }
                GradientStop { position: 1; color: "#0fffffff" }
            }
        }
    }
}
