import QtQuick
import Tindral

// What a cue unlocks as it gains levels, on a track as long as the cue can grow.
MessageFrame {
    id: popup

    property string sound: "SFX_UI_Open"

    accent: Theme.purple
    panelWidth: 1320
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

    // Level i of n sits at i / n of the bar, where the bar's fill reaches at that level.
    component Track: Node {
        id: track
        property alias bar: trackBar
        property alias slots: row
        property int levels: 5
        readonly property real pitch: width / Math.max(1, levels)
        width: 1000
        height: 220
        active: false

        ProgressBar { id: trackBar; x: 0; y: 112; width: parent.width; height: 20; tone: Theme.gold }
        // Each slot places itself by its level and this pitch.
        Node {
            id: row
            readonly property real pitch: track.pitch
            width: parent.width
            height: parent.height
        }
    }

    Track { id: shortPanel; anchors.horizontalCenter: parent.horizontalCenter; width: 900 }
    Track { id: midPanel; anchors.horizontalCenter: parent.horizontalCenter; width: 1050 }
    Track { id: longPanel; anchors.horizontalCenter: parent.horizontalCenter; width: 1150 }

    readonly property Item shortBar: shortPanel.bar
    readonly property Item midBar: midPanel.bar
    readonly property Item longBar: longPanel.bar
    readonly property Item shortSlots: shortPanel.slots
    readonly property Item midSlots: midPanel.slots
    readonly property Item longSlots: longPanel.slots
}
