import QtQuick
import Tindral

// One reward of the next level's case on the profile: its picture and amount, shown once the case has been peeked.
Node {
    id: slot

    y: 86
    width: 134
    height: 160
    active: false

    Script {
        type: "RewardComponent"
        property Item m_icon: icon
        property Item m_valueInfo: value
    }
    Well { anchors.fill: parent }
    Picture { id: icon; anchors.horizontalCenter: parent.horizontalCenter; y: 8; width: 96; height: 96 }
    Heading { id: value; objectName: "Value"; anchors.horizontalCenter: parent.horizontalCenter; y: 106; width: 124; height: 44; fontSize: 36; color: Theme.gold }
}
