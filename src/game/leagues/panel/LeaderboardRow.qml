import QtQuick
import Tindral

// One entry of the home leaderboard. The own row has its highlight on and its rank in gold.
Node {
    id: row

    width: 300
    height: 96
    pivot: "0.5,0.5"

    Script {
        type: "LeaderboardRenderer"
        property Item m_playerLevelInfo: ownRank
        property Item m_otherPlayerLevelInfo: otherRank
        property Item m_playerNameInfo: name
        property Item m_playerGoldInfo: gold
        property Item m_greenBackground: highlight
        property Item m_canvasGroup: row
        property Item m_avatarView: avatar
    }
    OpacityGroup { interactable: false; blocksPointer: false }
    LayoutElement {}
    Script { type: "AnimateAnyValue" }

    Well { anchors.fill: parent; radius: Theme.smallRadius }
    Node {
        id: highlight
        anchors.fill: parent
        active: false

        Well { anchors.fill: parent; radius: Theme.smallRadius; highlighted: true }
    }
    Item {
        id: rankBox
        x: 8
        width: 44
        height: parent.height

        Heading { id: ownRank; objectName: "OwnRank"; anchors.fill: parent; fontSize: 44; color: Theme.gold; active: false }
        Heading { id: otherRank; objectName: "Rank"; anchors.fill: parent; fontSize: 44; color: Theme.softText }
    }
    DynamicAvatar {
        id: avatar
        x: 56
        anchors.verticalCenter: parent.verticalCenter
        size: 80
    }
    Body {
        id: name
        objectName: "Name"
        x: 146
        y: 12
        width: parent.width - x - 12
        height: 38
        horizontalAlignment: Text.AlignLeft
        fontSize: 28
        font.weight: Font.Bold
    }
    Body {
        id: gold
        objectName: "Gold"
        x: 146
        y: 50
        width: parent.width - x - 12
        height: 34
        horizontalAlignment: Text.AlignLeft
        fontSize: 26
        color: Theme.gold
        font.weight: Font.Bold
    }
}
