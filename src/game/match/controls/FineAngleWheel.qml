import QtQuick
import Tindral

// The wheel that turns the cue by small angles.
SideControl {
    id: wheel

    property Script cueScript

    width: 96
    height: 470
    hit: true

    Script {
        type: "AngleControl"
        property Item m_cRawImage: drum
        property Script m_cCueScript: wheel.cueScript
    }

    Surface { anchors.fill: parent }
    Rectangle { anchors.fill: drum; anchors.margins: -4; radius: 10; color: Theme.night }
    ImageNode {
        id: drum
        anchors.fill: parent
        anchors.margins: 20

        Material {
            // The control moves the picture by a quarter for each pixel of the screen.
            readonly property real travel: drum.uvOffsetY * 4 * pixel
            readonly property real pixel: Math.max(1920 / Math.max(Window.width, 1), 1080 / Math.max(Window.height, 1))
            readonly property real extent: height

            anchors.fill: parent
            shader: "wheel"
        }
    }
    Repeater {
        model: 2

        Rectangle {
            required property int index

            x: index ? wheel.width - width - 5 : 5
            y: (wheel.height - height) / 2
            width: 16
            height: 6
            radius: 3
            color: Theme.gold
        }
    }
}
