import QtQuick
import Tindral

// The midnight ground of a full screen. It stops the pointer.
Node {
    anchors.fill: parent
    hit: true

    WindowPicture {
        anchors.fill: parent
        fillMode: Image.PreserveAspectCrop
        sprite: "ui_backdrop"
    }
}
