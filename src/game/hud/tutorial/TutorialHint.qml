import QtQuick
import Tindral

// One line of instruction, or, given a `lineWidth`, lines that break within it.
Node {
    id: hint

    property alias term: label.term
    property alias glyph: symbol.name
    property real lineWidth: 0

    anchors.horizontalCenter: parent.horizontalCenter
    implicitWidth: label.x + label.width + 44
    implicitHeight: lineWidth > 0 ? Math.max(96, label.preferredHeight + 32) : 96
    active: false

    NumberAnimation on scale { running: hint.visible; from: 0.6; to: 1; duration: Theme.slow; easing.type: Easing.OutBack }

    HudPlate { anchors.fill: parent; radius: Math.min(height, 96) / 2; glow: 1; tone: Theme.gold }
    Glyph { id: symbol; x: 28; y: (hint.height - size) / 2; size: 56; tint: Theme.gold }
    Body {
        id: label
        x: 102
        width: hint.lineWidth > 0 ? hint.lineWidth : implicitWidth
        height: parent.height
        wrap: hint.lineWidth > 0
        horizontalAlignment: Text.AlignLeft
        color: Theme.text
        fontSize: 40
        shadow: 2
    }
}
