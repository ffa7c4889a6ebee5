import QtQuick
import Tindral

// One slot of a case's contents: its icon on a well, and the amount under it.
Node {
    id: slot

    property string icon: "icon_card"
    property string amount: ""
    property int rarity: 0

    width: 150
    height: 170
    active: false

    LayoutElement {}

    Well {
        anchors.fill: parent
        radius: Theme.smallRadius
    }
    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 10
        width: 110
        height: 110
        radius: 55
        color: Qt.alpha(slot.rarity > 0 ? Theme.rarityColor(slot.rarity) : Theme.gold, 0.22)
    }
    Picture {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 14
        width: 102
        height: 102
        sprite: slot.icon
    }
    Heading {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 122
        width: parent.width - 16
        height: 40
        fontSize: 34
        text: slot.amount
    }
}
