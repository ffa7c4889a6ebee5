import QtQuick
import Tindral

// Every reward of an opening in one row, after the last card; the Collect button closes the opening.
Node {
    id: root

    property real shown: 0
    signal collect

    anchors.fill: parent

    Script {
        id: view
        type: "LootSummaryAnimationView"
        property string m_card: "CueCardLite"
        property Item m_cardContainer: row
        property QtObject m_animator: animator
    }
    Animator {
        id: animator
        initial: "Waiting"
        Clip { name: "Waiting"; PropertyAction { target: root; property: "shown"; value: 0 } }
        Clip {
            name: "Intro"
            trigger: "intro"
            NumberAnimation { target: root; property: "shown"; from: 0; to: 1; duration: 420; easing.type: Easing.OutBack }
            ClipEvent { handler: "IntroDone" }
        }
        Clip {
            name: "Exit"
            trigger: "exit"
            NumberAnimation { target: root; property: "shown"; to: 0; duration: 240 }
            ClipEvent { handler: "ExitDone" }
        }
    }

    Item {
        anchors.fill: parent
        opacity: root.shown

        Sunburst { anchors.centerIn: parent; anchors.verticalCenterOffset: -60; width: 1400; height: 1400; opacity: 0.25 }

        Heading {
            anchors.horizontalCenter: parent.horizontalCenter
            y: parent.height / 2 - 400
            width: 1200
            height: 90
            fontSize: Theme.titleSize
            color: Theme.gold
            term: "LOOT_REWARDS"
        }
    }

    Node {
        id: row
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -40
        width: Math.max(1, children.length) * 262
        height: 420
        scale: 0.6 + 0.4 * root.shown
        opacity: root.shown

        HorizontalLayout { spacing: 32 }
    }

    PrimaryButton {
        objectName: "Collect"
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height / 2 + 250
        width: 420
        term: "LOOT_COLLECT"
        opacity: root.shown
        onClicked: root.collect()
    }
}
