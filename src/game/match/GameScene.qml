import QtQuick
import Tindral

// The match. It is loaded once; its roots are switched off between matches.
Scene {
    Node {
        id: gameCamera
        objectName: "GameCamera"

        Camera {}
    }

    Node {
        objectName: "GameScreenRoot"
        anchors.fill: parent
        hit: true

        CanvasLayer { camera: gameCamera }

        MatchStage {
            id: stage
            gameScript: controller
            hudView: hud
            switchCueContainer: hud.switchCueContainer
        }

        InGameHud {
            id: hud
            spinDialog: spin
            vfxManager: stage
            precisionController: stage.powerControl
            powerBar: stage.powerControl
        }

        SpinDialog {
            id: spin
            objectName: "SpinDialog"
            gameScript: controller
            spinIcon: hud.spinIcon
        }

        Node {
            objectName: "GameScript"

            Script {
                id: controller
                type: "GameScript"
                property Script m_cTableView: stage.tableView
                property Script m_cCueScript: stage.cueScript
                property Script m_cHandScript: stage.handScript
                property Item m_cPowerControl: stage.powerControl
                property Item m_cPowerControlContainer: stage.powerControl
                property Item m_cAngleControlContainer: stage.angleControl
                property Item m_cSpinDialogRoot: spin
                property Item m_cSwitchCueContainer: hud.switchCueContainer
                property Script m_cGameAudioLib: stage.audioLib
                property Script m_cInfoTextScript: stage.infoText
                property Item m_cInGameHudView: hud
            }
        }
    }
}
