import QtQuick
import Tindral

// A player of the match, opened from the avatar in the head-up display.
DialogFrame {
    id: frame

    objectName: "GamePlayerProfileOverlay"
    panelWidth: 720
    panelHeight: 560
    term: "GAMEOVER_PROFILE"
    dismissible: true
    active: false
    onCloseClicked: view.call("Hide")

    Script {
        id: view
        type: "GamePlayerProfileOverlayView"
        property Item m_avatarView: card
    }

    Node {
        anchors.fill: parent

        AvatarCard {
            id: card
            objectName: "ProfileCard"
            anchors.centerIn: parent
            size: 260
        }
    }
}
