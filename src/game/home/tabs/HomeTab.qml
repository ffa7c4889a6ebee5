import QtQuick
import Tindral

// The rooms, and the player's league beside them.
TabPage {
    id: tab

    objectName: "HomeTab"

    Script {
        type: "HomeScreenView"
        property Item m_lootBoxScrollControl: rooms
        property Item m_eventsPanel: league
    }
    // On a tall screen the cards grow, rather than float in empty space.
    Node {
        anchors.centerIn: parent
        width: tab.width / scale
        height: 760
        scale: Math.max(1, Math.min(1.25, tab.height / 860))

        RoomsCarousel {
            id: rooms
            width: league.active ? league.x - Theme.smallGap : parent.width
            height: parent.height
        }
        LeaderboardPanel {
            id: league
            anchors.right: parent.right
            anchors.rightMargin: Theme.margin
            anchors.verticalCenter: parent.verticalCenter
            width: 340
            height: 720
        }
    }
}
