import QtQuick
import Tindral

// One reward of a level-up: a card that pops in.
Node {
    id: root

    property real shown: 0

    width: 190
    height: 340
    active: false

    Script {
        type: "CueLevelUpRewardElementView"
        property Item m_cueCardReward: card
        property Item m_rewardValueInfo: value
        property QtObject m_animator: animator
    }
    Animator {
        id: animator
        initial: "Hidden"
        Clip { name: "Hidden"; trigger: "hide"; PropertyAction { target: root; property: "shown"; value: 0 } }
        Clip {
            name: "Intro"
            trigger: "intro"
            NumberAnimation { target: root; property: "shown"; from: 0; to: 1; duration: 360; easing.type: Easing.OutBack }
        }
    }

    Item {
        anchors.fill: parent
        opacity: root.shown
        scale: 0.5 + 0.5 * root.shown

        CueCardLite { id: card; width: root.width; height: root.height }
        Caption { id: value; anchors.horizontalCenter: parent.horizontalCenter; y: parent.height - 40; width: parent.width; height: 36 }
    }
}
