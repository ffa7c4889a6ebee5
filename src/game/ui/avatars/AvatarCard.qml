import QtQuick
import Tindral

// A player's portrait with level, ranking and medal around it and the name below. Code fills it through AvatarView.
Node {
    id: card

    property real size: 220
    property bool showsLevel: true

    readonly property alias portrait: portrait

    implicitWidth: size * 1.6
    implicitHeight: size + name.height + Theme.gap

    Script {
        type: "AvatarView"
        property Item m_avatarImage: portrait.avatarPicture
        property Item m_avatarFrame: portrait.framePicture
        property Item m_medal: medal
        property Item m_playerNameText: name
        property Item m_playerLevelText: level
        property Item m_playerRankingText: ranking.number
        property Item m_playerRankingSuperscript: ranking.suffix
    }

    DynamicAvatar {
        id: portrait
        anchors.horizontalCenter: parent.horizontalCenter
        size: card.size
    }
    Node {
        anchors { left: portrait.left; top: portrait.top; topMargin: card.size / 24 }
        width: card.size * 0.3
        height: width
        active: card.showsLevel

        Surface {
            anchors.fill: parent
            radius: width / 2
            topColor: Theme.lit(Theme.purple, 0.2)
            bottomColor: Qt.darker(Theme.purple, 1.4)
            border.color: Theme.lit(Theme.purple, 0.7)
            border.width: 3
        }
        Heading {
            id: level
            objectName: "Level"
            anchors.centerIn: parent
            width: parent.width * 0.72
            fontSize: parent.height * 0.62
        }
    }
    Picture {
        id: medal
        objectName: "Medal"
        anchors { right: portrait.right; top: portrait.top; rightMargin: -card.size / 10 }
        width: card.size * 0.4
        height: width
        active: false
        sprite: "badge_0"

        Script {
            type: "MedalView"
            property Item m_medalImage: medal
            property Item m_medalLabel: inscription
        }
        Heading {
            id: inscription
            anchors { top: parent.bottom; horizontalCenter: parent.horizontalCenter; topMargin: -8 }
            width: parent.width
            color: Theme.gold
            fontSize: 30
        }
    }
    RankingPlate {
        id: ranking
        objectName: "Ranking"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: portrait.bottom; bottomMargin: -Theme.smallGap }
        drawn: number.text !== ""
    }
    Body {
        id: name
        objectName: "Name"
        anchors.bottom: parent.bottom
        width: parent.width
        height: 48
        color: Theme.text
        fontSize: 38
    }
}
