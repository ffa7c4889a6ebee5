import QtQuick
import Tindral

// Tells that a list goes on past one side: the side melts into the ground, and a chevron there nudges the way on.
// Lay it over the list's viewport; it takes no touches.
Item {
    id: hint

    // More lies past this side.
    property bool shown: false
    // On the left side, pointing left.
    property bool mirrored: false
    property color ground: Theme.well

    anchors.top: parent.top
    anchors.bottom: parent.bottom
    width: 150
    opacity: shown ? 1 : 0

    Behavior on opacity { NumberAnimation { duration: Theme.normal } }

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: Qt.alpha(hint.ground, hint.mirrored ? 0.95 : 0) }
            GradientStop { position: 1; color: Qt.alpha(hint.ground, hint.mirrored ? 0 : 0.95) }
        }
    }
    Glyph {
        id: chevron

        property real nudge

        anchors.verticalCenter: parent.verticalCenter
        x: (hint.mirrored ? 14 - nudge : hint.width - width - 14 + nudge)
        size: 64
        name: hint.mirrored ? "chevron_left" : "chevron_right"
        tint: Theme.gold

        SequentialAnimation on nudge {
            running: hint.shown
            loops: Animation.Infinite
            NumberAnimation { from: 0; to: 10; duration: Theme.slow * 2; easing.type: Easing.InOutSine }
            NumberAnimation { from: 10; to: 0; duration: Theme.slow * 2; easing.type: Easing.InOutSine }
        }
    }
}
