import QtQuick
import Tindral

// A box to tick.
Checkable {
    id: box

    implicitWidth: 60
    implicitHeight: 60
    sound: Theme.clickSound

    Rectangle {
        anchors.fill: parent
        radius: height / 4
        scale: box.pressed ? 0.92 : 1
        opacity: box.interactable ? 1 : 0.45
        color: box.checked ? Theme.green : Theme.well
        border.color: box.checked ? Theme.positive : Theme.outline
        border.width: 3

        Image {
            anchors.fill: parent
            anchors.margins: box.height / 6
            mipmap: true
            scale: box.checked ? 1 : 0
            source: Theme.spriteUrl("glyph_check")

            Behavior on scale {
                NumberAnimation { duration: Theme.quick }
            }
        }
    }
}
