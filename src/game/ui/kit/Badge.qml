import QtQuick
import Tindral

// A red count, or a dot when it has no text, for the corner of a button. It pops in when it appears.
Node {
    id: badge

    property alias text: label.text
    property color tone: Theme.red
    property real size: 42

    readonly property alias label: label

    implicitWidth: Math.max(size, label.implicitWidth + size / 2)
    implicitHeight: size

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        border.color: Theme.night
        border.width: 3
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.lit(Qt.lighter(badge.tone, 1.2), 0.15) }
            GradientStop { position: 1; color: badge.tone }
        }

        NumberAnimation on scale {
            running: badge.visible
            from: 0
            to: 1
            duration: Theme.normal
            easing.type: Easing.OutBack
        }

        Body {
            id: label
            anchors.fill: parent
            color: Theme.text
            fontSize: badge.size * 0.58
            font.weight: Font.Black
        }
    }
}
