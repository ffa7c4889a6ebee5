import QtQuick
import Tindral

// A square or round button with a glyph.
Tappable {
    id: button

    property alias glyph: symbol.name
    property alias tone: face.tone
    property real size: 92
    property bool round: false
    property bool dulled: !interactable

    implicitWidth: size
    implicitHeight: size

    ButtonFace {
        id: face

        anchors.fill: parent
        anchors.leftMargin: depth / 2
        anchors.rightMargin: depth / 2
        tone: Theme.slate
        radius: button.round ? width / 2 : width / 4
        gloss: button.round ? 0 : 0.35
        pressed: button.pressed
        hovered: button.hovered
        dulled: button.dulled

        Glyph {
            id: symbol
            anchors.centerIn: parent
            anchors.alignWhenCentered: false
            size: button.height * 0.54
            opacity: button.dulled ? 0.35 : 1
        }
    }
}
