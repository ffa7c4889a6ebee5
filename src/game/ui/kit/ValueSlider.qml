import QtQuick
import Tindral

// A horizontal slider.
Slidable {
    id: slider

    property alias tone: filled.tone

    implicitWidth: 440
    implicitHeight: 64
    trackInset: knob.width / 2
    opacity: interactable ? 1 : 0.45

    Rectangle {
        anchors.centerIn: parent
        width: slider.width - knob.width + height
        height: 24
        radius: height / 2
        color: Theme.well
        border.color: Theme.outline
        border.width: 2

        BarFill {
            id: filled
            share: slider.share
        }
    }

    Knob {
        id: knob
        x: (slider.width - width) * slider.share
        anchors.verticalCenter: parent.verticalCenter
        height: 54
        held: slider.pressed
    }
}
