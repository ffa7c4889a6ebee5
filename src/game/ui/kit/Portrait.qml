import QtQuick
import Tindral

// An avatar in its division's frame. `size` includes the frame's ornament; the face is four fifths of it.
Node {
    id: portrait

    property real size: 140
    property alias avatar: face.sprite
    property alias frame: ring.sprite

    readonly property alias avatarPicture: face
    readonly property alias framePicture: ring

    implicitWidth: size
    implicitHeight: size

    Picture {
        id: face
        anchors.fill: parent
        anchors.margins: portrait.width / 10
        sprite: "avatar_unknown"
    }

    Picture {
        id: ring
        anchors.fill: parent
        sprite: "avatar_frame_0"
    }
}
