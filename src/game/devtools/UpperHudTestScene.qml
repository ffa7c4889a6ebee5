import QtQuick
import Tindral

// The two players' panels, their turn timers running against each other, and a greyed-out copy below.
TestSceneFrame {
    objectName: "UpperHudTestScene"
    titleTerm: "DEV_TURN_TIMERS_TITLE"

    Script {
        property Item m_player: player
        property Item m_opponent: opponent
        property real seconds: 8
        type: "GameTestUpperHud"
    }
    Script { type: "TestCountdown" }

    PlayerPanel { id: player; objectName: "TimerPlayer"; x: 300; y: 260 }
    PlayerPanel { id: opponent; objectName: "TimerOpponent"; x: parent.width - width - 300; y: 260 }

    Node {
        objectName: "Greyed"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 640
        width: 820
        height: 220

        Script { type: "EnableDisableComponent" }
        Script { type: "GrayscaleTest" }
        Panel {
            anchors.fill: parent
            CaseArt { x: 30; anchors.verticalCenter: parent.verticalCenter; width: 200; shell: "case_4" }
            PrimaryButton { x: 280; anchors.verticalCenter: parent.verticalCenter; width: 480; icon: "icon_gem"; text: "120" }
        }
    }
}
