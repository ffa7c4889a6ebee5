import QtQuick
import Tindral

// The cue ball, with a dot where the cue will strike it.
Tappable {
    objectName: "SpinButton"
    implicitWidth: 124
    implicitHeight: 124

    Script {
        type: "SpinSelectIconView"
        property Item m_redDot: dot
        property Item m_referenceBase: reach
    }

    HudPlate { anchors.fill: parent; radius: width / 2; raised: false }
    Picture { anchors.fill: parent; anchors.margins: 11; sprite: "hud_cue_ball" }

    // Where the middle of the dot can go.
    Node {
        id: reach
        anchors.fill: parent
        anchors.margins: 20

        Picture {
            id: dot
            objectName: "Dot"
            anchors.centerIn: parent
            width: 22
            height: 22
            sprite: "hud_ball_disc"
            tint: Theme.red
        }
    }

    Tag {
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height - 12
        height: 32
        term: "HUD_SPIN"
        tone: Theme.slate
    }
}
