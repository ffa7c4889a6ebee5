import QtQuick
import Tindral

// A bar that code drives as an `Image`, through its fill, with no text of its own: fills that stack on one another
// need none each. Bars without a `track` stack on one that has it.
ImageNode {
    id: bar

    property color tone: Theme.gold
    property bool track: true

    implicitWidth: 400
    implicitHeight: 32

    Rectangle {
        anchors.fill: parent
        visible: bar.track
        radius: height / 2
        color: Theme.well
        border.color: Theme.outline
        border.width: 2
    }

    BarFill {
        share: bar.imageShown ? bar.fill : 0
        // A tint from code replaces the tone.
        tone: Qt.colorEqual(Qt.alpha(bar.tint, 1), "white") ? bar.tone : Qt.alpha(bar.tint, 1)
        opacity: bar.tintAlpha
    }
}
