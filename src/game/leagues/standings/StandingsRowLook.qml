import QtQuick
import Tindral

// The items of a standings row. `back` is its background: 0 the first row under a line, 1 any other, 2 the last
// above one, 3 the player's own; `zone` the mark at its left: 0 none, 1 the player's, 2 promotion, 3 demotion.
// The own row is lit, so its texts turn dark. The top list's rows add their tag (`StandingsRowLookRanked`), the top
// division's their gems (`StandingsRowLookTop`). `StandingsRowItem` sizes, shows and colours the items below, which
// are declared without bindings, in its order.
StandingsRowItem {
    id: look

    // The gems' label of the top division's rows.
    property Item gemsLabel

    anchors.fill: parent
    gold: Theme.gold
    green: Theme.green
    red: Theme.red
    outline: Theme.outline
    quietText: Theme.quietText
    smallRadius: Theme.smallRadius

    Script {
        type: "ZorvenLeagueRowLook"
        property Item m_avatarView: avatar
        property Item m_playerNameInfo: name
        property Item m_playerLevelInfo: level
        property Item m_playerGoldInfo: gold
        property Item m_playerGemInfo: look.gemsLabel
        property Item m_playerCountInfo: place
    }

    // The own row's frame.
    Rectangle {
        visible: false
        color: "transparent"
        border.width: 4
    }
    Rectangle {
        gradient: Gradient {
            GradientStop { position: 0 }
            GradientStop { position: 1 }
        }
        border.width: 2
    }
    // The zone sign, which only the code switches.
    Rectangle {
        x: 4
        y: 8
        width: 8
        visible: false
        radius: 4
    }

    Heading {
        id: place
        objectName: "Place"
        x: 18
        width: 96
        fontSize: 52
    }
    DynamicAvatar {
        id: avatar
        x: 124
        size: 84
    }
    Body {
        id: name
        objectName: "Name"
        x: 228
        height: 46
        horizontalAlignment: Text.AlignLeft
        fontSize: 34
    }
    Picture {
        x: 228
        y: 60
        width: 28
        height: 28
        sprite: "glyph_star"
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
    }
    Body {
        id: gold
        objectName: "Gold"
        width: 276
        horizontalAlignment: Text.AlignRight
        fontSize: 36
    }
}
