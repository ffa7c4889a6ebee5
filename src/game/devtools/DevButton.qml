import QtQuick
import Tindral

// One button of the developer's panel.
Tappable {
    id: button

    property alias text: label.text
    property alias term: label.term

    width: 300
    height: 76
    pressedScale: 0.96

    ButtonFace {
        anchors.fill: parent
        tone: Theme.slate
        pressed: button.pressed
        hovered: button.hovered

        Caption {
            id: label
            anchors.fill: parent
            anchors.margins: 8
            color: Theme.text
            fontSize: 24
        }
    }
}
