import QtQuick
import Tindral

// The arcade's menu, before its first game and after each: play again or go home.
DialogFrame {
    id: frame

    objectName: "GameOverArcadeOverlay"
    panelWidth: 980
    panelHeight: 760
    term: "ROOM_NAME_ARCADE"
    accent: Theme.purple
    closable: false
    active: false

    Script { id: view; type: "GameOverArcadeOverlayView" }

    Node {
        anchors.fill: parent

        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 0
            width: 260
            height: 260
            sprite: "room_arcade"
            fit: Picture.Cover
        }
        Body {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 276
            width: parent.width - 2 * Theme.gap
            height: 80
            wrap: true
            term: "GAMEOVER_ARCADE_HINT"
            color: Theme.softText
            fontSize: 32
        }
        SecondaryButton {
            objectName: "ArcadeHome"
            x: Theme.gap
            anchors.bottom: parent.bottom
            width: 380
            icon: "glyph_home"
            term: "POPUP_HOME"
            onClicked: view.call("ClickedGoToHome")
        }
        PrimaryButton {
            objectName: "ArcadePlayAgain"
            x: parent.width - width - Theme.gap
            anchors.bottom: parent.bottom
            width: 380
            icon: "glyph_play"
            term: "GAMEOVER_PLAY_AGAIN"
            onClicked: view.call("ClickedPlayArcadeAgain")
        }
    }
}
