import QtQuick
import Tindral

// The cue ball on which the player chooses the spin.
Node {
    id: dialog

    property Script gameScript
    property Item spinIcon
    readonly property Script view: spin

    anchors.fill: parent
    active: false
    shows: opacity > 0
    opacity: active ? 1 : 0
    hit: true

    Behavior on opacity { NumberAnimation { duration: Theme.normal } }

    Script {
        type: "ClickOutsideSpinDialogScript"
        property Script m_cSpinDotScript: spin
    }

    Rectangle { anchors.fill: parent; color: Theme.dimmer }

    Heading {
        anchors.horizontalCenter: parent.horizontalCenter
        y: dialog.height / 2 - 390
        term: "MSG_PROPERTY_SPIN"
        fontSize: Theme.titleSize
    }
    Body {
        anchors.horizontalCenter: parent.horizontalCenter
        y: dialog.height / 2 + 310
        term: "TABLE_SPIN_HINT"
    }

    Node {
        id: ball
        objectName: "SpinBall"
        anchors.centerIn: parent
        width: 350
        height: 350
        scale: 1.3 + 0.2 * dialog.opacity
        hit: true

        Script {
            id: spin
            type: "SpinDotScriptV2"
            property Item m_cDotImage: dot
            property Item m_cDialogRootObject: dialog
            property Script m_cGameScript: dialog.gameScript
            property Item m_spinSelectionView: dialog.spinIcon
        }

        Image { anchors.centerIn: parent; width: 400; height: 400; source: Theme.spriteUrl("table_spin_ball"); mipmap: true; asynchronous: true }
        Node {
            id: dot
            objectName: "SpinDot"
            width: 52
            height: 52

            Rectangle {
                anchors.fill: parent
                radius: width / 2
                border.color: "white"
                border.width: 3
                antialiasing: true
                gradient: Gradient {
                    GradientStop { position: 0; color: Theme.negative }
                    GradientStop { position: 1; color: Qt.darker(Theme.red, 1.2) }
                }
            }
        }
    }
}
