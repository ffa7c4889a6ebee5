import QtQuick
import Tindral

// A cue card's picture in its rarity's border. Give it a width.
Node {
    property alias card: picture.sprite
    property alias border: rim.sprite

    readonly property alias cardPicture: picture
    readonly property alias borderPicture: rim

    implicitWidth: 300
    implicitHeight: width * 4 / 3

    Picture {
        id: picture
        anchors.fill: parent
        sprite: "cue_card_back"
    }

    Picture {
        id: rim
        anchors.fill: parent
        sprite: "cue_border_1"
    }
}
