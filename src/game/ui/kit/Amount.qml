import QtQuick
import Tindral

// A currency's icon with a figure after it, as wide as both.
Node {
    id: amount

    property alias icon: picture.sprite
    property alias text: label.text
    property alias color: label.color
    property real size: 52

    readonly property alias label: label
    readonly property alias picture: picture

    implicitWidth: label.x + label.implicitWidth
    implicitHeight: size

    Picture {
        id: picture
        anchors.verticalCenter: parent.verticalCenter
        width: amount.size * 0.92
        height: width
        sprite: "icon_gold"
    }

    Heading {
        id: label
        x: picture.active ? amount.size * 1.1 : 0
        y: amount.size / 26
        width: amount.width - x
        height: amount.height
        horizontalAlignment: Text.AlignLeft
        color: picture.sprite === "icon_gold" ? Theme.gold : picture.sprite === "icon_gem" ? Theme.gem : Theme.text
        fontSize: amount.size
    }
}
