import QtQuick
import Tindral

// The seal on a room that is not open to the player.
Item {
    property bool open: false

    width: 132
    height: width

    Image {
        anchors.fill: parent
        mipmap: true
        source: Theme.spriteUrl(parent.open ? "room_padlock_open" : "room_padlock")
    }
}
