import QtQuick
import Tindral

// The match's head-up display over a plain table, driven by the scripted sequences of its buttons.
TestSceneFrame {
    objectName: "HudTestScene"
    title: "HUD TEST"

    Script {
        id: test

        property Item hudView: hud
        property Item gameOverlayManager: hud

        type: "InGameHudTest"
    }

    Rectangle {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: 40
        width: 1500
        height: 760
        radius: 50
        color: "#14805a"
        border { color: "#5a2c14"; width: 56 }
    }
    InGameHud { id: hud }

    buttons: [
        DevButton { objectName: "HudProcess"; width: 220; text: "Turns"; onClicked: test.call("ProcessTest") },
        DevButton { objectName: "HudSpin"; width: 220; text: "Spin dot"; onClicked: test.call("SpinPositionTest") },
        DevButton { objectName: "HudBottomRail"; width: 220; text: "Bottom rail"; onClicked: test.call("BottomRailTest") },
        DevButton { objectName: "HudRails"; width: 220; text: "Ball rails"; onClicked: test.call("TestBallRails") },
        DevButton { objectName: "HudArcadeTime"; width: 220; text: "Arcade time"; onClicked: test.call("ArcadeTestTime") },
        DevButton { objectName: "HudArcadeBall"; width: 220; text: "Arcade ball"; onClicked: test.call("AddBallToArcadeRail") },
        DevButton { objectName: "HudArcadeOver"; width: 220; text: "Arcade over"; onClicked: test.call("GameOverArcadeTest") },
        DevButton { objectName: "HudWin"; width: 220; text: "Win"; onClicked: test.call("GameOverTest", true) },
        DevButton { objectName: "HudLose"; width: 220; text: "Lose"; onClicked: test.call("GameOverTest", false) },
        DevButton { objectName: "HudTurnWin"; width: 220; text: "Turn, then win"; onClicked: test.call("TurnPlayerTest", true) },
        DevButton { objectName: "HudRematch"; width: 220; text: "Rematch"; onClicked: test.call("GameOverRematchTest") },
        DevButton { objectName: "HudVFX"; width: 220; text: "Winning shot"; onClicked: test.call("VFXTest") },
        DevButton { objectName: "HudReset"; width: 220; text: "Reset in 15 s"; onClicked: test.call("TestReset") }
    ]
}
