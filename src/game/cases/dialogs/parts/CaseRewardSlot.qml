import QtQuick
import Tindral

// One slot of a case's contents: its icon on a well, and the amount under it.
Node {
    id: slot

    property int rarity: 0

    width: 150
    height: 170
    active: false

    LayoutElement {}

    Script {
        type: "RewardComponent"
        property Item m_icon: icon
        property Item m_valueInfo: value
    }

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
    // The icon takes its own size; 128 pixels show at the ring's size.
    Picture {
        id: icon
        x: (parent.width - width) / 2
        y: 65 - height / 2
        width: 128
        height: 128
        scale: 0.8
        sprite: "icon_card"
    }
    Heading {
        id: value
        objectName: "Value"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 122
        width: parent.width - 16
        height: 40
        fontSize: 34
    }
}
