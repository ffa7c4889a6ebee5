import QtQuick
import Tindral

// The items of a standings row. `back` is its background: 0 the first row under a line, 1 any other, 2 the last
// above one, 3 the player's own; `zone` the mark at its left: 0 none, 1 the player's, 2 promotion, 3 demotion.
// The own row is lit, so its name turns dark. The top list's rows add their tag (`StandingsRowLookRanked`), the top
// division's their gems (`StandingsRowLookTop`).
Node {
    id: look

    property int back: 1
    property int zone: 0
    property bool showsPrize: false
    // The gems' label of the top division's rows.
    property Item gemsLabel
    readonly property bool own: back === 3

    anchors.fill: parent

    Script {
        type: "ZorvenLeagueRowLook"
        property Item m_avatarView: avatar
        property Item m_playerNameInfo: name
        property Item m_playerLevelInfo: level
        property Item m_playerGoldInfo: gold
        property Item m_playerGemInfo: look.gemsLabel
        property Item m_playerCountInfo: place
    }

    Rectangle {
        anchors.fill: parent
        anchors.margins: -4
        visible: look.own
        radius: Theme.smallRadius + 4
        color: "transparent"
        border.color: Qt.alpha(Theme.gold, 0.75)
        border.width: 4
    }
    Rectangle {
        anchors.fill: parent
        radius: look.back === 1 ? 6 : Theme.smallRadius
        gradient: Gradient {
            GradientStop { position: 0; color: look.own ? "#f1ecff" : look.back === 0 ? "#2a3c72" : "#1f2d58" }
            GradientStop { position: 1; color: look.own ? "#b9a6ff" : look.back === 2 ? "#0f1834" : "#142043" }
        }
        border.color: Qt.alpha(Theme.outline, 0.8)
        border.width: 2
    }

    // The zone sign, which only the code switches.
    Rectangle {
        x: 4
        y: 8
        width: 8
        height: parent.height - 16
        visible: look.zone > 0
        radius: 4
        color: look.zone === 1 ? Theme.gold : look.zone === 2 ? Theme.green : Theme.red
    }

    Heading {
        id: place
        objectName: "Place"
        x: 18
        width: 96
        height: parent.height
        fontSize: 52
        color: look.own ? "#3e2c8f" : Theme.gold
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
        y: level.shownText.length > 0 ? 10 : (look.height - height) / 2
        width: look.showsPrize ? 420 : 560
        height: 46
        horizontalAlignment: Text.AlignLeft
        fontSize: 34
    }
    Glyph {
        x: 228
        y: 60
        name: "star"
        width: 28
        height: 28
        shows: level.shownText.length > 0
        tint: look.own ? "#5a46b8" : Theme.quietText
    }
    Body {
        id: level
        objectName: "Level"
        x: 264
        y: 58
        width: 120
        height: 32
        horizontalAlignment: Text.AlignLeft
        fontSize: 26
        color: look.own ? "#5a46b8" : Theme.quietText
    }
    Body {
        id: gold
        objectName: "Gold"
        x: parent.width - 300
        width: 276
        height: parent.height
        horizontalAlignment: Text.AlignRight
        fontSize: 36
        color: look.own ? "#6a3e00" : Theme.gold
    }
}
