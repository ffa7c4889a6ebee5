import QtQuick
import Tindral

// A cue that can be given up for a rank-up: its card, with a line and a check while it is the one chosen.
Tappable {
    id: candidate

    objectName: "SacrificeCard"
    implicitWidth: 300
    implicitHeight: 540
    onClicked: view.call("OnSelect")

    Script {
        id: view
        type: "CueSelectView"
        property Item m_lineSelect: line
        property Item m_check: check
        property Item m_cueCardView: card
    }

    Node {
        id: line
        x: -14
        y: -14
        width: parent.width + 28
        height: 498
        active: false

        Rectangle { anchors.fill: parent; radius: 26; color: "transparent"; border.color: Theme.gold; border.width: 8 }
    }

    // The card only shows the cue: a tap anywhere on it picks the candidate.
    HomeCueCard { id: card; interactable: false; hit: false }

    Node {
        id: check
        objectName: "Chosen"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 476
        width: 64
        height: 64
        active: false

        Rectangle { anchors.fill: parent; radius: 32; color: Theme.green; border.color: Theme.text; border.width: 3 }
        Glyph { anchors.centerIn: parent; size: 46; name: "check"; tint: Theme.text }
    }
}
