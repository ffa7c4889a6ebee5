import QtQuick
import Tindral

// The pot of the result: a chest of coins that comes in, counts down to the house fee and goes.
Node {
    id: pot

    readonly property alias title: title
    readonly property alias amount: amount
    readonly property alias coinSource: chest
    property real reveal: 0

    objectName: "ResultPot"
    implicitWidth: 460
    implicitHeight: 300

    Script {
        id: view
        type: "GameOverPrizePotView"
        property Animator m_prizePotAnim: animator
    }
    Animator {
        id: animator
        initial: "Off"

        Clip {
            name: "Off"
            trigger: "deactivate"
            PropertyAction { target: pot; property: "reveal"; value: 0 }
        }
        Clip {
            name: "Intro"
            trigger: "show"
            next: "Default"
            NumberAnimation { target: pot; property: "reveal"; from: 0; to: 1; duration: 480; easing.type: Easing.OutBack }
            ClipEvent { handler: "OnIntroDone" }
        }
        Clip {
            name: "Default"
            ClipEvent { handler: "OnDefaultDone" }
        }
        Clip {
            name: "Hide"
            trigger: "hide"
            NumberAnimation { target: pot; property: "reveal"; to: 0; duration: 320; easing.type: Easing.InBack }
            ClipEvent { handler: "OnHideDone" }
        }
    }

    Item {
        anchors.fill: parent
        opacity: Math.min(1, pot.reveal * 1.4)
        scale: 0.4 + 0.6 * pot.reveal

        Picture { anchors.centerIn: chestArt; width: 420; height: 420; sprite: "fx_glow"; tint: Qt.alpha(Theme.gold, 0.4) }
        Picture { id: chestArt; anchors.horizontalCenter: parent.horizontalCenter; y: 0; width: 220; height: 192; sprite: "gameover_chest" }
        HudPlate {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 176
            width: 400
            height: 124
            radius: 34
            topAtRest: "#4a3a1c"
            bottomAtRest: "#1a1626"
            rimAtRest: Qt.darker(Theme.gold, 1.2)
            border.width: 3
        }
        Heading {
            id: title
            objectName: "PotTitle"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 182
            width: 380
            height: 40
            color: "#e9d7a6"
            fontSize: 32
            font.letterSpacing: 4
        }
        Heading {
            id: amount
            objectName: "PotAmount"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 222
            width: 380
            height: 72
            color: Theme.gold
            fontSize: 70
        }
    }
    Node { id: chest; x: pot.width / 2 - 1; y: 96; width: 2; height: 2 }
}
