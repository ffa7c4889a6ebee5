import QtQuick
import Tindral

// A bar that code drives as an `Image`, through its fill. Bars without a `track` stack on one that has it.
ImageNode {
    id: bar

    property color tone: Theme.gold
    property bool track: true
    property alias text: label.text

    readonly property alias label: label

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

    Body {
        id: label
        anchors.fill: parent
        color: Theme.text
        fontSize: bar.height * 0.66
        font.weight: Font.Black
        shadow: 2
        shadowColor: "#b0000000"
    }
}
