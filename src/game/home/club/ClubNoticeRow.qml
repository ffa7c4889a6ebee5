import QtQuick
import Tindral

// News about the club's members, between their messages.
Node {
    id: row

    property color tone: Theme.positive
    property alias glyph: symbol.name

    width: 1096
    height: 52

    Script {
        type: "ClubsChatRenderer"
        property Item m_messageInfo: message
    }
    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        width: message.x + message.width + 28
        height: parent.height
        radius: height / 2
        color: Qt.alpha(row.tone, 0.13)

        Glyph {
            id: symbol
            x: 22
            anchors.verticalCenter: parent.verticalCenter
            name: "friends"
            size: 32
            tint: row.tone
        }
        Caption {
            id: message
            x: 66
            anchors.verticalCenter: parent.verticalCenter
            color: row.tone
        }
    }
}
