import QtQuick
import Tindral

// A player's answer to the rematch, in a speech balloon whose tail points down at the player.
Node {
    id: callout

    readonly property alias label: words

    implicitWidth: Math.max(300, words.implicitWidth + 72)
    implicitHeight: 96
    active: false
    scale: active ? 1 : 0.6

    Behavior on scale { NumberAnimation { duration: Theme.normal; easing.type: Easing.OutBack } }

    Rectangle { anchors.fill: parent; anchors.topMargin: 6; anchors.bottomMargin: -6; radius: 40; color: "#55000000" }
    Rectangle { anchors.horizontalCenter: parent.horizontalCenter; y: parent.height - 18; width: 32; height: 32; rotation: 45; radius: 4; color: Theme.text; antialiasing: true }
    Rectangle { anchors.fill: parent; radius: 40; color: Theme.text }
    Body { id: words; objectName: "CalloutText"; anchors.centerIn: parent; wrap: false; color: Theme.panelBottom; fontSize: 34; font.bold: true }
}
