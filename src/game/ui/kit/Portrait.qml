import QtQuick
import Tindral

// An avatar in its division's frame. `size` includes the frame's ornament; the face is four fifths of it. The face and
// the frame are placed by `PortraitItem`, in this order.
PortraitItem {
    property alias avatar: face.sprite
    property alias frame: ring.sprite

    readonly property alias avatarPicture: face
    readonly property alias framePicture: ring

    Picture {
        id: face
        sprite: "avatar_unknown"
    }

    Picture {
        id: ring
        sprite: "avatar_frame_0"
    }
}
