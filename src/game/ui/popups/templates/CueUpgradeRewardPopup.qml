import QtQuick
import Tindral

// What a cue unlocks as it gains levels, on a track as long as the cue can grow.
MessageFrame {
    id: popup

    property string sound: "SFX_UI_Open"

    accent: Theme.purple
    fallbackTitle: "POPUP_UPGRADE_REWARDS"
    fallbackText: "POPUP_UPGRADE_REWARDS_BODY"

    view: Script {
        type: "CueUpgradeRewardPopup"
        property Item m_titleText: popup.titleLabel
        property Item m_descriptionText: popup.descriptionLabel
        property Item m_buttonLabelText: popup.acceptButton.label
        property Item m_buttonLabelCancelText: popup.cancelButton.label
        property string m_openSound: popup.sound
        property string m_slotTemplate: "CueUpgradeRewardSlot"
        property Item m_progressBar_short: shortBar
        property Item m_progressBar_mid: midBar
        property Item m_progressBar_long: longBar
        property Item m_container_short: shortSlots
        property Item m_container_mid: midSlots
        property Item m_container_long: longSlots
        property Item m_panel_short: shortPanel
        property Item m_panel_mid: midPanel
        property Item m_panel_long: longPanel
    }

    component Track: Node {
        property alias bar: trackBar
        property alias slots: row
        width: 1000
        height: 220
        active: false

        ProgressBar { id: trackBar; x: 0; y: 112; width: parent.width; height: 20; tone: Theme.gold }
        Node {
            id: row
            anchors.fill: parent
            HorizontalLayout { stretch: true }
        }
    }

    Track { id: shortPanel; anchors.horizontalCenter: parent.horizontalCenter; width: 800 }
    Track { id: midPanel; anchors.horizontalCenter: parent.horizontalCenter; width: 1000 }
    Track { id: longPanel; anchors.horizontalCenter: parent.horizontalCenter; width: 1100 }

    readonly property Item shortBar: shortPanel.bar
    readonly property Item midBar: midPanel.bar
    readonly property Item longBar: longPanel.bar
    readonly property Item shortSlots: shortPanel.slots
    readonly property Item midSlots: midPanel.slots
    readonly property Item longSlots: longPanel.slots
}
