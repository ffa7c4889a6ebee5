import QtQuick
import Tindral

// A player's place on the matchmaking screen: a lit ring for the portrait, the level and the name.
Node {
    id: seat

    property color tone: Theme.blue
    property bool showsLevel: true
    default property alias portrait: ring.data
    readonly property alias nameLabel: name
    readonly property alias levelLabel: level

    width: 520
    height: 520

    Picture {
        anchors.centerIn: ring
        width: 820
        height: 820
        sprite: "fx_glow"
        tint: Qt.rgba(seat.tone.r, seat.tone.g, seat.tone.b, 0.75)
    }
    Item {
        id: ring
        anchors.horizontalCenter: parent.horizontalCenter
        width: 400
        height: 400
    }
    Panel {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 96

        Picture {
            id: badge
            anchors.verticalCenter: parent.verticalCenter
            x: -10
            width: 112
            height: 112
            sprite: "matchmaking_level"
            shows: seat.showsLevel

            Heading { id: level; anchors.fill: parent; anchors.margins: 26; anchors.topMargin: 30; fontSize: 54 }
        }
        Body {
            id: name
            anchors.fill: parent
            anchors.leftMargin: seat.showsLevel ? 110 : Theme.gap
            anchors.rightMargin: Theme.gap
            wrap: false
            color: seat.showsLevel ? Theme.text : Theme.quietText
            font.bold: true
            fontSize: 42
        }
    }
}
