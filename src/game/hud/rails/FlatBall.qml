import QtQuick
import Tindral

// A ball whose colours and number code chooses.
Node {
    id: ball

    implicitWidth: 48
    implicitHeight: 48

    Script {
        type: "BallView"
        property Item m_backgroundImage: body
        property Item m_stripeImage: stripe
        property Item m_numberDisplay: number
        property Item m_container: turning
    }

    Node {
        id: turning
        anchors.fill: parent

        Picture { id: body; anchors.fill: parent; sprite: "hud_ball_disc" }
        Picture { id: stripe; anchors.fill: parent; sprite: "hud_ball_stripe" }
        Picture { anchors.fill: parent; scale: 0.5; sprite: "hud_ball_disc" }
        Body { id: number; anchors.fill: parent; color: Theme.night; fontSize: ball.height * 0.34 }
    }
    Picture { anchors.fill: parent; sprite: "hud_ball_gloss" }
}
