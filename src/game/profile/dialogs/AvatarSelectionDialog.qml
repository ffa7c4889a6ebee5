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

        ScrollHint { anchors.left: parent.left; mirrored: true; shown: tiles.x < -1 }
        ScrollHint { anchors.right: parent.right; shown: tiles.x + tiles.width > scroller.width + 1 }
    }
}
