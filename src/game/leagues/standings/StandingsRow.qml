import QtQuick
import Tindral

// One place of the league standings: place, avatar, name, level and score, and in the top division the week's gems.
// The own row is lit, so its name turns dark.
Node {
    id: row

    property bool showsPrize: false

    width: 1180
    height: 100

    Script {
        type: "ZorvenLeagueInnerRenderer"
        property Item m_topBackground: topBack
        property Item m_bottomBackground: bottomBack
        property Item m_midBackground: midBack
        property Item m_playerBackground: playerBack
        property Item m_playerZone: playerZone
        property Item m_promotionZone: promotionZone
        property Item m_demotionZone: demotionZone
        property Item m_1to100Group: topTag
        property Item m_avatarView: avatar
        property Item m_playerNameInfo: name
        property Item m_playerLevelInfo: level
        property Item m_playerGoldInfo: gold
        property Item m_playerGemInfo: gems
        property Item m_playerCountInfo: place
    }
    LayoutElement {}

    component Back: Rectangle {
        property real topRadius: 6
        property real bottomRadius: 6
        property color lightColor: "#1f2d58"
        property color darkColor: "#142043"
        anchors.fill: parent
        radius: Math.max(topRadius, bottomRadius)
        gradient: Gradient {
            GradientStop { position: 0; color: lightColor }
            GradientStop { position: 1; color: darkColor }
        }
        border.color: Qt.alpha(Theme.outline, 0.8)
        border.width: 2
    }

    Node { id: topBack; anchors.fill: parent; active: false; Back { topRadius: Theme.smallRadius; lightColor: "#2a3c72" } }
    Node { id: midBack; anchors.fill: parent; Back {} }
    Node { id: bottomBack; anchors.fill: parent; active: false; Back { bottomRadius: Theme.smallRadius; darkColor: "#0f1834" } }
    Node {
        id: playerBack
        anchors.fill: parent
        active: false
        Rectangle {
            anchors.fill: parent
            anchors.margins: -4
            radius: Theme.smallRadius + 4
            color: "transparent"
            border.color: Qt.alpha(Theme.gold, 0.75)
            border.width: 4
        }
        Back { lightColor: "#f1ecff"; darkColor: "#b9a6ff"; topRadius: Theme.smallRadius }
    }

    // The zone signs, which only the code switches.
    Node { id: playerZone; x: 4; y: 8; width: 8; height: parent.height - 16; active: false; Rectangle { anchors.fill: parent; radius: 4; color: Theme.gold } }
    Node { id: promotionZone; x: 4; y: 8; width: 8; height: parent.height - 16; active: false; Rectangle { anchors.fill: parent; radius: 4; color: Theme.green } }
    Node { id: demotionZone; x: 4; y: 8; width: 8; height: parent.height - 16; active: false; Rectangle { anchors.fill: parent; radius: 4; color: Theme.red } }

    Heading {
        id: place
        objectName: "Place"
        x: 18
        width: 96
        height: parent.height
        fontSize: 52
        color: playerBack.active ? "#3e2c8f" : Theme.gold
    }
    Node {
        id: topTag
        x: 20
        y: parent.height - 30
        width: 92
        height: 26
        active: false
        Rectangle { anchors.fill: parent; radius: 13; color: Qt.alpha(Theme.purple, 0.85) }
        Caption { anchors.fill: parent; fontSize: 18; term: "STANDINGS_TOP_TAG"; color: Theme.text }
    }
    DynamicAvatar {
        id: avatar
        x: 124
        anchors.verticalCenter: parent.verticalCenter
        size: 84
    }
    Body {
        id: name
        objectName: "Name"
        x: 228
        // Without a level the name takes the middle of the row.
        y: level.shownText.length > 0 ? 10 : (row.height - height) / 2
        width: row.showsPrize ? 420 : 560
        height: 46
        horizontalAlignment: Text.AlignLeft
        fontSize: 34
    }
    Item {
        x: 228
        y: 58
        width: 160
        height: 32
        Glyph { id: levelStar; name: "star"; width: 28; height: 28; opacity: level.shownText.length > 0 ? 1 : 0; anchors.verticalCenter: parent.verticalCenter; tint: playerBack.active ? "#5a46b8" : Theme.quietText }
        Body {
            id: level
            objectName: "Level"
            x: 36
            width: 120
            height: parent.height
            horizontalAlignment: Text.AlignLeft
            fontSize: 26
            color: playerBack.active ? "#5a46b8" : Theme.quietText
        }
    }
    Node {
        id: prize
        x: parent.width - 520
        y: 14
        width: 200
        height: parent.height - 28
        active: row.showsPrize
        Rectangle { anchors.fill: parent; radius: height / 2; color: Qt.alpha("#0a1024", 0.55); border.color: Qt.alpha(Theme.gem, 0.6); border.width: 2 }
        Body { id: gems; objectName: "Gems"; anchors.fill: parent; anchors.margins: 6; fontSize: 30; color: Theme.gem }
    }
    Body {
        id: gold
        objectName: "Gold"
        x: parent.width - 300
        width: 276
        height: parent.height
        horizontalAlignment: Text.AlignRight
        fontSize: 36
        color: playerBack.active ? "#6a3e00" : Theme.gold
    }
}
