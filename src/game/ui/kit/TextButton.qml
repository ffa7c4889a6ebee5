import QtQuick
import Tindral

// A button with a text or a term, and optionally a sprite before it. Screens use the coloured kinds built on it.
Tappable {
    id: button

    property alias text: label.text
    property alias term: label.term
    property alias fontSize: label.fontSize
    property alias icon: picture.sprite
    property alias tone: face.tone
    // The disabled look, also for a button that still answers (to say why it is locked).
    property bool dulled: !interactable

    readonly property alias label: label
    // Read once each time the icon changes: reading a string makes garbage for the script engine.
    readonly property bool hasIcon: picture.sprite !== ""

    implicitWidth: 340
    implicitHeight: Theme.buttonHeight
    pressedScale: 0.97

    ButtonFace {
        id: face

        anchors.fill: parent
        pressed: button.pressed
        hovered: button.hovered
        dulled: button.dulled

        Picture {
            id: picture
            x: (parent.width - label.indent - label.width) / 2
            anchors.verticalCenter: parent.verticalCenter
            width: button.hasIcon ? height : 0
            height: button.height * 0.52
            opacity: button.dulled ? 0.5 : 1
        }

        Heading {
            id: label

            readonly property real indent: button.hasIcon ? picture.width + Theme.smallGap : 0

            x: picture.x + indent
            y: 2
            width: Math.min(implicitWidth, button.width - indent - button.height * 0.4)
            height: parent.height
            color: button.dulled ? Theme.quietText : Theme.text
            fontSize: button.height * 0.54
            shadowColor: button.dulled ? "transparent" : Qt.darker(face.tone, 1.9)
        }
    }
}
