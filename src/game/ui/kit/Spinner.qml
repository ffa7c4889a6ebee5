import QtQuick
import Tindral

// Says that something is on its way.
Node {
    id: spinner

    implicitWidth: 96
    implicitHeight: width

    Image {
        anchors.fill: parent
        mipmap: true
        source: Theme.spriteUrl("ui_spinner")

        NumberAnimation on rotation {
            running: spinner.visible
            from: 0
            to: 360
            duration: 900
            loops: Animation.Infinite
        }
    }
}
