import QtQuick
import Tindral

// All of a match but its controller and HUD: the table, the shot controls beside it, and its effects and sounds.
Node {
    id: stage

    property Script gameScript
    property Item hudView
    property Item switchCueContainer

    readonly property Script tableView: table.view
    readonly property Script cueScript: table.cueScript
    readonly property Script handScript: table.handScript
    readonly property Item powerControl: power
    readonly property Item angleControl: wheel
    readonly property Script audioLib: sounds
    readonly property Script infoText: info

    // The room that the table leaves for the HUD and for the controls.
    readonly property real topRoom: 150
    readonly property real bottomRoom: 12
    readonly property real sideRoom: 156
    readonly property real middle: (topRoom + height - bottomRoom) / 2
    // On a wide screen the controls stay between the edge and the table.
    readonly property real columnCentre: Math.min((width - table.width * table.scale) / 4, 130)

    anchors.fill: parent

    TableSounds { id: sounds }
    Script { type: "SimpleScreenCapture" }
    Script {
        id: info
        type: "InfoTextScript"
        property Item m_cTextComponent: infoLabel
    }
    Script {
        type: "GameVFXManager"
        property Item m_vfxContainer: table.effectLayer
        property Item m_gameOverYouWinVFX: victory
        property Item m_gameOverYouLoseVFX: defeat
        property Item belowFrame: table.frameLayer
        property Item guidelineContainer: table.guidelineLayer
        property Item cueContainer: table.cueLayer
    }

    Rectangle { anchors.fill: parent; color: Theme.night }

    Node {
        objectName: "TableTouchArea"
        anchors.fill: area
        hit: true

        Script {
            type: "CueInputCaptureDispatcher"
            property Script m_cCueScript: table.cueScript
        }
    }

    Node { id: leftTop; x: stage.sideRoom; y: stage.topRoom }
    Node { id: leftBottom; x: stage.sideRoom; y: stage.height - stage.bottomRoom }
    Node { id: rightTop; x: stage.width - stage.sideRoom; y: stage.topRoom }
    Node {
        id: area
        x: stage.sideRoom
        y: stage.topRoom
        width: stage.width - 2 * stage.sideRoom
        height: stage.height - stage.topRoom - stage.bottomRoom

        Script {
            type: "TableLayoutFitter"
            property Item m_cLeftTopAnchor: leftTop
            property Item m_cLeftBottomAnchor: leftBottom
            property Item m_cRightTopAnchor: rightTop
        }

        MatchTableLayer {
            id: table
            anchors.centerIn: parent
            anchors.alignWhenCentered: false
            scale: Math.max(Math.min(area.width / width, area.height / height), 0.1)
        }
    }

    PowerBar {
        id: power
        objectName: "PowerBar"
        x: stage.columnCentre - width / 2
        y: stage.middle - height / 2
        cueScript: table.cueScript
        gameScript: stage.gameScript
        hudView: stage.hudView
        switchCueContainer: stage.switchCueContainer
        verdicts: verdictWords
    }
    MeterVerdicts { id: verdictWords; x: (stage.width - table.width * table.scale) / 2 + 130; y: stage.middle }
    FineAngleWheel {
        id: wheel
        objectName: "AngleWheel"
        x: stage.width - stage.columnCentre - width / 2
        y: stage.middle - height / 2
        cueScript: table.cueScript
    }

    Heading { id: infoLabel; objectName: "InfoText"; anchors.centerIn: area; width: 1200 }
    GameEnding { id: victory; objectName: "Victory" }
    GameEnding { id: defeat; objectName: "Defeat"; won: false }
}
