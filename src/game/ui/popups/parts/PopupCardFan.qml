import QtQuick
import Tindral

// Three cue cards, fanned out.
PopupTreasure {
    glow: Theme.gem

    CardArt {
        anchors.centerIn: parent
        anchors.horizontalCenterOffset: -125
        anchors.verticalCenterOffset: 12
        width: 150
        rotation: -14
        card: "cue_card_2"
        border: "cue_border_2"
    }
    CardArt {
        anchors.centerIn: parent
        anchors.horizontalCenterOffset: 125
        anchors.verticalCenterOffset: 12
        width: 150
        rotation: 14
        card: "cue_card_104"
        border: "cue_border_4"
    }
    CardArt {
        anchors.centerIn: parent
        width: 174
        card: "cue_card_405"
        border: "cue_border_5"
    }
}
