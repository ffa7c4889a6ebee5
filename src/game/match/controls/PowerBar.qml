import QtQuick
import Tindral

// The power notch on its bar, with the skill meter beside it. The whole panel takes the pull.
SideControl {
    id: bar

    property Script cueScript
    property Script gameScript
    property Item hudView
    property Item switchCueContainer
    property MeterVerdicts verdicts
    // Written by the component.
    property bool held: false

    readonly property real travel: 500

    width: meter.active ? 128 : 92
    height: 580
    hit: true

    Script {
        type: "DraggableNotch"
        property Item m_cMaxTopPosition: topEnd
        property Item m_cMinBottomPosition: bottomEnd
        property Item m_cRootObject: notch
        property Item m_cTextureScrollComponent: plainFill
        property Item m_cTextureCueControlComponent: meterFill
        property Item m_cPowerBackground: background
        property Script m_cAccuracyController: meter.view
        property Script m_cCueScript: bar.cueScript
        property Script m_cGameScript: bar.gameScript
        property Item m_cInGameHudView: bar.hudView
        property Item m_cSwitchCueContainer: bar.switchCueContainer
    }

    Surface { anchors.fill: parent; border.color: bar.held ? Theme.gold : Theme.outline }

    Node {
        id: track
        x: 24
        y: 40
        width: 44
        height: bar.travel

        Rectangle {
            anchors.fill: parent
            anchors.margins: -4
            radius: 12
            color: Theme.night
            border.color: Qt.alpha(Theme.outline, 0.7)
            border.width: 2
        }
        Node {
            id: background
            anchors.fill: parent

            Rectangle { anchors.fill: parent; radius: 8; color: Theme.row }
        }
        Repeater {
            model: 9

            Image {
                required property int index

                x: 8
                y: 42 + index * 50
                width: 28
                height: 24
                source: Theme.spriteUrl("power_chevrons")
                mipmap: true
                asynchronous: true
                opacity: 0.2 - index * 0.018
            }
        }
        PowerFill {
            id: plainFill
            width: track.width
            fullHeight: track.height
            weak: Theme.positive
            middling: Theme.gold
            strong: Theme.red
        }
        PowerFill {
            id: meterFill
            width: track.width
            fullHeight: track.height
            weak: "#ffe45c"
            middling: "#ff8a1e"
            strong: "#e5202e"
        }

        // The ends of the travel of the notch's upper edge.
        Node { id: topEnd; y: -notch.height / 2 }
        Node { id: bottomEnd; y: bar.travel - notch.height / 2 }

        Node {
            id: notch
            objectName: "PowerNotch"
            x: (track.width - width) / 2
            y: -height / 2
            width: 68
            height: 48
            hit: true

            Surface {
                anchors.fill: parent
                radius: 14
                topColor: bar.held ? "#fff3b8" : "#ffffff"
                bottomColor: bar.held ? Theme.gold : "#aebbdc"
                border.color: bar.held ? "#fff8dc" : "#ffffff"
                scale: bar.held ? 1.06 : 1

                Behavior on scale { NumberAnimation { duration: Theme.quick } }

                Column {
                    anchors.centerIn: parent
                    spacing: 5

                    Repeater {
                        model: 3
                        Rectangle { width: 34; height: 4; radius: 2; color: "#701b2545" }
                    }
                }
            }
        }
    }

    SkillMeter {
        id: meter
        x: 88
        y: (bar.height - height) / 2
        verdicts: bar.verdicts
        hudView: bar.hudView
    }
}
