import QtQuick
import Tindral

// One statistic of the featured cue: its name, a bar and its value out of 99.
Node {
    id: row

    property string label: ""
    property string value: "0"

    width: 520
    height: 52

    LayoutElement {}

    Body {
        x: 0
        width: 170
        height: parent.height
        horizontalAlignment: Text.AlignLeft
        fontSize: 30
        color: Theme.softText
        text: row.label
    }
    Rectangle {
        x: 180
        anchors.verticalCenter: parent.verticalCenter
        width: 260
        height: 16
        radius: 8
        color: Theme.well

        Rectangle {
            width: parent.width * Math.max(0, Math.min(1, Number(row.value) / 99))
            height: parent.height
            radius: 8
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: Theme.lit(Theme.rarityColor(4), -0.1) }
                GradientStop { position: 1; color: Theme.gold }
            }
        }
    }
    Heading {
        x: 456
        width: 64
        height: parent.height
        fontSize: 38
        text: row.value
    }
}
