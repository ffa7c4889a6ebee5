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
            hudView: hudSlot.item as Item
            switchCueContainer: hudSlot.item?.switchCueContainer ?? null
        }

        // Made on its own, so that a scene made in the background is made in slices no bigger than the HUD.
        Loader {
            id: hudSlot
            anchors.fill: parent

            sourceComponent: InGameHud {
                spinDialog: spin
                vfxManager: stage
                precisionController: stage.powerControl
                powerBar: stage.powerControl
            }
        }

        SpinDialog {
            id: spin
            objectName: "SpinDialog"
            gameScript: controller
            spinIcon: hudSlot.item?.spinIcon ?? null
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
                property Item m_cSwitchCueContainer: hudSlot.item?.switchCueContainer ?? null
                property Script m_cGameAudioLib: stage.audioLib
                property Script m_cInfoTextScript: stage.infoText
                property Item m_cInGameHudView: hudSlot.item as Item
            }
        }
    }
}
