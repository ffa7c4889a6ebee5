import QtQuick
import Tindral

// The match's head-up display over the match's table, driven by the scripted sequences of its buttons.
TestSceneFrame {
    objectName: "HudTestScene"
    title: "HUD TEST"

    Script {
        id: test

        property Item hudView: hud
        property Item gameOverlayManager: hud

        type: "InGameHudTest"
    }

    // The match's own table art, without balls: the HUD is what is tried here.
    Node {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -20
        width: 1240
        height: width * 1264 / 2216

        SkinPicture {
            anchors.fill: parent
            sprite: "table_1_cloth_small"

            Image {
                anchors.fill: parent
                anchors.margins: 50
                source: Theme.spriteUrl("table_felt")
                fillMode: Image.Tile
            }
        }
        SkinQuarters { anchors.fill: parent; sprite: "table_1_frame_small" }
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
