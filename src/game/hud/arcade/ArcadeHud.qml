import QtQuick
import Tindral

// The arcade's top bar: the clock, the score, and the rack with the balls pocketed from it.
Node {
    id: arcade

    // Written by the view.
    property bool urgent: false

    objectName: "ArcadeHud"

    Script {
        type: "ArcadeModeHudView"
        property Item m_timerInfo: time
        property Item m_scoreInfo: score
        property Item m_rackInfo: rack
        property Item m_rackBacground: chuteLight
        property Item m_spawnPoints: chute.rail.places
        property Item m_ballContainer: chute.rail.balls
        property Item m_entrance: chute.rail.entrance
        property real m_speed: 420
    }

    HudPlate {
        y: 16
        width: 540
        height: 112
        glow: arcade.urgent ? 1 : 0
        tone: Theme.negative

        Behavior on glow { NumberAnimation { duration: Theme.slow } }

        Glyph { x: 28; y: 24; name: "time"; size: 64; tint: arcade.urgent ? Theme.negative : Theme.gem }
        Heading { x: 108; y: 2; height: parent.height; term: "HUD_TIME"; color: Theme.quietText; fontSize: 44 }
        Heading {
            id: time
            objectName: "Time"
            x: 322
            y: 4
            height: parent.height
            color: arcade.urgent ? Theme.negative : Theme.text
            fontSize: 92
            onTextChanged: if (arcade.urgent) tick.restart()

            NumberAnimation { id: tick; target: time; property: "scale"; from: 1.15; to: 1; duration: Theme.slow }
        }
    }

    HudPlate {
        anchors.centerIn: parent
        width: 460
        height: 128
        radius: 36
        topAtRest: "#4a3a1c"
        bottomAtRest: "#1a1626"
        rimAtRest: Qt.darker(Theme.gold, 1.2)
        border.width: 3

        Picture { x: 22; y: 22; width: 84; height: 84; sprite: "icon_trophy" }
        Heading { x: score.x; y: 8; width: score.width; term: "HUD_SCORE"; color: "#e9d7a6"; fontSize: 28; font.letterSpacing: 4 }
        Heading {
            id: score
            objectName: "Score"
            x: 116
            y: 38
            width: parent.width - x - 40
            height: 86
            color: Theme.gold
            fontSize: 86
            onTextChanged: pop.restart()

            NumberAnimation { id: pop; target: score; property: "scale"; from: 1.3; to: 1; duration: Theme.slow; easing.type: Easing.OutBack }
        }
    }

    HudPlate {
        anchors.right: parent.right
        y: 16
        width: 540
        height: 112

        Heading { id: rack; objectName: "Rack"; y: 8; width: parent.width; height: 52; fontSize: 46 }
        BallChute {
            id: chute
            anchors.horizontalCenter: parent.horizontalCenter
            y: 60
            pitch: 34

            Node {
                id: chuteLight
                anchors.fill: parent

                Rectangle { anchors.fill: parent; radius: height / 2; color: "transparent"; border.color: Qt.darker(Theme.gold, 1.3); border.width: 2 }
            }
        }
    }
}
