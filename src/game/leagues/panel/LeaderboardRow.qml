import QtQuick
import Tindral

// One entry of the home leaderboard. The panel's own row adds its highlight and its rank in gold through `highlight`
// and `ownRank`; the list's rows, some fifty of them, have neither. The row's size never changes, so its parts are
// placed by constants rather than bindings, and its background is one rectangle.
Node {
    id: row

    property alias highlight: view.m_greenBackground
    property alias ownRank: view.m_playerLevelInfo

    width: 300
    height: 96
    pivot: "0.5,0.5"

    Script {
        id: view
        type: "LeaderboardRenderer"
        property Item m_playerLevelInfo
        property Item m_otherPlayerLevelInfo: otherRank
        property Item m_playerNameInfo: name
        property Item m_playerGoldInfo: gold
        property Item m_greenBackground
        property Item m_canvasGroup: row
        property Item m_avatarView: avatar
    }
    OpacityGroup { interactable: false; blocksPointer: false }
    LayoutElement {}
    Script { type: "AnimateAnyValue" }

    // A plain `Well`, below the own row's highlight. One binding gives the outline's colour exactly, as the literal
    // nearest to it is a shade off.
    Rectangle {
        z: -2
        width: 300
        height: 96
        radius: Theme.smallRadius
        color: Theme.row
        border.color: Qt.alpha(Theme.outline, 0.45)
        border.width: 2
    }
    // The kit's Heading and Body with their theme's values written out (Theme.softText, Theme.gold, the heading and
    // body fonts), as a binding would give each label of the fifty rows two more live script objects.
    Label {
        id: otherRank
        objectName: "Rank"
        x: 8
        width: 44
        height: 96
        color: "#dbe5ff"
        fontSize: 44
        font.family: "Bebas Neue"
        font.weight: Font.Bold
        font.letterSpacing: 1.1
        shadow: 2
    }
    DynamicAvatar {
        id: avatar
        x: 56
        y: 8
        size: 80
    }
    Label {
        id: name
        objectName: "Name"
        x: 146
        y: 12
        width: 142
        height: 38
        horizontalAlignment: Text.AlignLeft
        color: "#dbe5ff"
        fontSize: 28
        font.family: "Lato"
        font.weight: Font.Bold
    }
    Label {
        id: gold
        objectName: "Gold"
        x: 146
        y: 50
        width: 142
        height: 34
        horizontalAlignment: Text.AlignLeft
        color: "#ffc940"
        fontSize: 26
        font.family: "Lato"
        font.weight: Font.Bold
    }
}
