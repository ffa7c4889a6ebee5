import QtQuick
import Tindral

// The seal on a room that is not open to the player.
Item {
    property bool open: false
    // It gives under a finger on the room.
    property bool pressed: false

    width: 132
    height: width
    scale: pressed ? 0.88 : 1

    Behavior on scale {
        NumberAnimation { duration: Theme.quick; easing.type: Easing.OutQuad }
    }

    Image {
        anchors.fill: parent
        mipmap: true
        source: Theme.spriteUrl(parent.open ? "room_padlock_open" : "room_padlock")
    }
}
