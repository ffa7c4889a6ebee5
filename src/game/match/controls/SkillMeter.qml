import QtQuick
import Tindral

// The coloured zone and the cursor that swings across it.
Node {
    id: meter

    property MeterVerdicts verdicts
    property Item hudView
    readonly property Script view: controller

    width: 24
    height: 507

    Script {
        id: controller
        type: "PrecisionController"
        property Item m_cCursor: cursor
        property Item m_cCursorFX: cursorGlow
        property Item m_cPerfectFx: meter.verdicts ? meter.verdicts.perfect : cursorGlow
        property Item m_cUnsteadyFx: meter.verdicts ? meter.verdicts.unsteady : cursorGlow
        property Item m_cMissFx: meter.verdicts ? meter.verdicts.miss : cursorGlow
        property Item m_cPerfectMiddleFx: flash
        property Item m_cTargetZoneMask: meter
        property Script targetZoneGradient: gradient
        property Item m_cInGameHudView: meter.hudView
    }
    Script {
        id: gradient
        type: "TargetZoneGradient"
        property Item targetZoneImage: zone
        property Item perfectZone: band
    }

    Rectangle { anchors.fill: parent; anchors.margins: -3; radius: 6; color: Theme.night }
    Picture { id: zone; anchors.fill: parent; fit: Picture.Stretch }
    Node {
        id: band
        width: meter.width

        Rectangle {
            anchors.fill: parent
            gradient: Gradient {
                GradientStop { position: 0; color: Theme.green }
                GradientStop { position: 0.5; color: "#7dff96" }
                GradientStop { position: 1; color: Theme.green }
            }
        }
    }
    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: "#50000000" }
            GradientStop { position: 0.35; color: "#20ffffff" }
            GradientStop { position: 1; color: "#60000000" }
        }
    }

    Picture {
        id: flash
        anchors.centerIn: parent
        width: 150
        height: 150
        active: false
        sprite: "fx_glow"
        tint: "#b8ffc8"

        Animator {
            Clip {
                name: "Power_control_fx_green_zone"
                NumberAnimation { target: flash; property: "opacity"; from: 0.8; to: 0; duration: 330 }
            }
        }
    }

    Node {
        id: cursor
        objectName: "SkillCursor"
        width: 38
        height: 12

        Picture { id: cursorGlow; anchors.centerIn: parent; width: 240; height: 90; active: false; sprite: "fx_flare"; fit: Picture.Stretch }
        Rectangle { anchors.fill: parent; radius: 6; border.color: Theme.night; border.width: 2; antialiasing: true }
    }
}
