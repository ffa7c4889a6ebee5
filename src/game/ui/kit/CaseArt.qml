import QtQuick
import Tindral

// A cue case with its cover. Give it a width.
Node {
    property alias shell: picture.sprite
    property alias cover: emblem.sprite

    readonly property alias shellPicture: picture
    readonly property alias coverPicture: emblem

    implicitWidth: 512
    implicitHeight: width * 7 / 8

    Picture {
        id: picture
        anchors.fill: parent
        sprite: "case_1"
    }

    Picture {
        id: emblem
        anchors.fill: parent
    }
}
