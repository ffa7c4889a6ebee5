import QtQuick
import Tindral

// The match's head-up display over the match's table, driven by the scripted sequences of its buttons.
TestSceneFrame {
    objectName: "HudTestScene"
    titleTerm: "DEV_HUD_TITLE"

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
        DevButton { objectName: "HudProcess"; width: 220; term: "DEV_HUD_TURNS"; onClicked: test.call("ProcessTest") },
        DevButton { objectName: "HudSpin"; width: 220; term: "DEV_HUD_SPIN"; onClicked: test.call("SpinPositionTest") },
        DevButton { objectName: "HudBottomRail"; width: 220; term: "DEV_HUD_BOTTOM_RAIL"; onClicked: test.call("BottomRailTest") },
        DevButton { objectName: "HudRails"; width: 220; term: "DEV_HUD_RAILS"; onClicked: test.call("TestBallRails") },
        DevButton { objectName: "HudArcadeTime"; width: 220; term: "DEV_HUD_ARCADE_TIME"; onClicked: test.call("ArcadeTestTime") },
        DevButton { objectName: "HudArcadeBall"; width: 220; term: "DEV_HUD_ARCADE_BALL"; onClicked: test.call("AddBallToArcadeRail") },
        DevButton { objectName: "HudArcadeOver"; width: 220; term: "DEV_HUD_ARCADE_OVER"; onClicked: test.call("GameOverArcadeTest") },
        DevButton { objectName: "HudWin"; width: 220; term: "DEV_HUD_WIN"; onClicked: test.call("GameOverTest", true) },
        DevButton { objectName: "HudLose"; width: 220; term: "DEV_HUD_LOSE"; onClicked: test.call("GameOverTest", false) },
        DevButton { objectName: "HudTurnWin"; width: 220; term: "DEV_HUD_TURN_WIN"; onClicked: test.call("TurnPlayerTest", true) },
        DevButton { objectName: "HudRematch"; width: 220; term: "DEV_HUD_REMATCH"; onClicked: test.call("GameOverRematchTest") },
        DevButton { objectName: "HudVFX"; width: 220; term: "DEV_HUD_VFX"; onClicked: test.call("VFXTest") },
        DevButton { objectName: "HudReset"; width: 220; term: "DEV_HUD_RESET"; onClicked: test.call("TestReset") }
    ]
}
