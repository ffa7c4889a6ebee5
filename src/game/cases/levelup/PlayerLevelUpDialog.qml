import QtQuick
import Tindral

// The player's new level, with its gold and gem reward.
DialogFrame {
    id: frame

    panelWidth: 1000
    panelHeight: 900
    accent: Theme.purple
    term: "LEVELUP_TITLE"
    easesIn: false
    reveal: stage.shown
    onCloseClicked: view.call("OnClose")

    Script {
        id: view
        type: "PlayerLevelUpDialogView"
        property Item m_rewardsHolder: rewards
        property Item m_rewardsMaking: making
        property string m_rewardReference: "LevelUpReward"
        property QtObject m_animator: animator
        property Item m_levelInfo: level
    }

    Node {
        id: stage

        property real shown: 0
        property real burst: 0

        anchors.fill: parent

        Script {
            id: container
            type: "PlayerLevelUpDialogViewContainer"
        }
        Animator {
            id: animator
            initial: "Hidden"
            Clip { name: "Hidden"; PropertyAction { target: stage; property: "shown"; value: 0 } }
            Clip {
                name: "Intro"
                trigger: "intro"
                NumberAnimation { target: stage; property: "shown"; from: 0; to: 1; duration: 320; easing.type: Easing.OutBack }
                NumberAnimation { target: stage; property: "burst"; from: 0; to: 1; duration: 420; easing.type: Easing.OutQuad }
                ClipEvent { handler: "OnEndIdle"; target: container }
            }
        }

        Item {
            id: medal
            anchors.horizontalCenter: parent.horizontalCenter
            width: 200
            height: 200

            Sunburst { anchors.centerIn: parent; width: 520; height: 520; tint: Theme.lit(Theme.purple, 0.4); opacity: 0.8 * stage.burst }
            Picture { anchors.centerIn: parent; width: 300; height: 300; sprite: "fx_glow"; tint: Theme.gold; opacity: stage.burst }
            Picture { anchors.fill: parent; sprite: "fx_circle"; tint: Theme.purple }
            Picture { anchors.fill: parent; sprite: "fx_ring"; tint: Theme.gold }
            Heading { id: level; anchors.fill: parent; fontSize: 100; color: Theme.text }
        }
        Body {
            anchors.horizontalCenter: parent.horizontalCenter
            y: medal.height + 4
            width: parent.width
            height: 44
            color: Theme.quietText
            term: "LEVELUP_REACHED"
        }

        // Its rewards (LevelUpReward) are made in the frames of the intro, before which none is seen.
        Node {
            id: rewards
            anchors.horizontalCenter: parent.horizontalCenter
            y: medal.height + 70
            width: 800
            height: 340

            HorizontalLayout { spacing: 40 }
        }
        Node { id: making; active: false }
    }

    PrimaryButton {
        objectName: "Accept"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        width: 400
        term: "LOOT_COLLECT"
        onClicked: view.call("OnClose")
    }
}
