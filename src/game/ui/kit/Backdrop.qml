import QtQuick
import Tindral

// The midnight ground of a full screen. It stops the pointer.
Node {
    anchors.fill: parent
    hit: true

    Image {
        anchors.fill: parent
        fillMode: Image.PreserveAspectCrop
        source: Theme.spriteUrl("ui_backdrop")
    }
}
