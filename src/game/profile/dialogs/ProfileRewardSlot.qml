import QtQuick
import Tindral

// One reward of the next level's case on the profile: its picture and amount, shown once the case has been peeked.
Node {
    id: slot

    y: (parent.height - height) / 2
    width: 134
    height: 176
    active: false

    Script {
        type: "RewardComponent"
        property Item m_icon: icon
        property Item m_valueInfo: value
    }
    Well { anchors.fill: parent }
    Picture { id: icon; anchors.horizontalCenter: parent.horizontalCenter; y: 12; width: 104; height: 104 }
    Heading { id: value; objectName: "Value"; anchors.horizontalCenter: parent.horizontalCenter; y: 118; width: 124; height: 46; fontSize: 38; color: Theme.gold }
}
