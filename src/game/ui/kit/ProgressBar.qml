import QtQuick
import Tindral

// A bar that code drives as an `Image`, through its fill, with a text over it.
FillBar {
    id: bar

    property alias text: label.text

    readonly property alias label: label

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
