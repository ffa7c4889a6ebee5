import QtQuick
import Tindral

// The avatars to choose from, in the order that they unlock; a choice takes effect at once.
DialogFrame {
    id: frame

    panelWidth: 1600
    panelHeight: 860
    accent: Theme.purple
    term: "AVATAR_TITLE"
    onCloseClicked: view.call("OnClose")

    Script {
        id: view

        property Item m_scroll: scroller
        property Item m_container: tiles
        property string m_avatar_renderer: "AvatarTile"

        type: "AvatarSelectionDialogView"
    }

    Caption {
        width: parent.width
        height: 40
        term: "AVATAR_HINT"
    }

    Scroller {
        id: scroller
        objectName: "Avatars"
        y: 56
        width: parent.width
        height: parent.height - y
        horizontal: true
        content: tiles

        Script { type: "ScrollViewHelper"; property real scrollDuration: 0.2 }

        Node {
            id: tiles
            height: scroller.height
            pivot: "0,1"
            anchorMin: "0,1"

            CellLayout { rows: 2; cellSize: "246,284"; spacing: Theme.smallGap; padding: 8; fitWidth: true }
        }
    }
    Item {
        anchors.fill: scroller
        clip: true

        ScrollHint { id: before; anchors.left: parent.left; mirrored: true; shown: tiles.x < -1 }
        ScrollHint { id: after; anchors.right: parent.right; shown: tiles.x + tiles.width > scroller.width + 1 }
    }
    // The chevrons turn the list by a page, for a player who taps them rather than drags.
    component PageTurn: Tappable {
        id: turn

        property ScrollHint hint
        // The chevron lies this far from the middle of the turn, towards the edge.
        property real chevronOffset: 0

        y: scroller.y + (scroller.height - height) / 2
        width: 110
        height: 200
        shows: hint.shown

        Rectangle {
            anchors.centerIn: parent
            anchors.horizontalCenterOffset: turn.chevronOffset
            width: 100
            height: 100
            radius: 50
            color: Theme.gold
            opacity: turn.pressed ? 0.35 : turn.hovered ? 0.18 : 0

            Behavior on opacity { NumberAnimation { duration: Theme.quick } }
        }
    }
    PageTurn {
        objectName: "AvatarsBack"
        x: scroller.x
        hint: before
        chevronOffset: -9
        onClicked: view.call("OnClickPageBack")
    }
    PageTurn {
        objectName: "AvatarsForward"
        x: scroller.x + scroller.width - width
        hint: after
        chevronOffset: 9
        onClicked: view.call("OnClickPageForward")
    }
}
