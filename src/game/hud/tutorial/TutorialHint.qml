import QtQuick
import Tindral

// One line of instruction.
Node {
    id: hint

    property alias term: label.term
    property alias glyph: symbol.name

    anchors.horizontalCenter: parent.horizontalCenter
    implicitWidth: label.x + label.width + 44
    implicitHeight: 96
    active: false

    NumberAnimation on scale { running: hint.visible; from: 0.6; to: 1; duration: Theme.slow; easing.type: Easing.OutBack }

    HudPlate { anchors.fill: parent; radius: height / 2; glow: 1; tone: Theme.gold }
    Glyph { id: symbol; x: 28; y: 20; size: 56; tint: Theme.gold }
    Body { id: label; x: 102; height: parent.height; color: Theme.text; fontSize: 40; shadow: 2 }
}
