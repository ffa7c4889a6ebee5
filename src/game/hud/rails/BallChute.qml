import QtQuick
import Tindral

// The channel along which pocketed balls roll in from the right.
Node {
    id: chute

    property alias pitch: rail.pitch

    readonly property alias rail: rail

    implicitWidth: rail.width + 10
    implicitHeight: rail.height + 8

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        border.color: Theme.outline
        border.width: 2
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.night }
            GradientStop { position: 1; color: Theme.row }
        }
    }

    Repeater {
        model: [0.36, 0.64]

        Rectangle {
            required property real modelData

            x: 14
            y: chute.height * modelData - 1
            width: chute.width - 2 * x
            height: 2
            color: Qt.alpha(Theme.quietText, 0.3)
        }
    }

    Mask {
        anchors.fill: parent
        anchors.margins: 3
        radius: height / 2

        RailPlaces { id: rail; anchors.centerIn: parent }
    }
}
