import QtQuick
import Tindral

// The stage of a case opening, shared by the opening dialogs: the backdrop, the case with one body a rarity and one
// for free cases, the place where cards come out, the tap area, skip and the summary. The dialog's Script lands here.
Node {
    id: stage

    property bool withSummary: true
    property alias caseShell: lootCase.shell
    property alias caseCover: lootCase.cover
    property alias caseInitial: lootCase.initialClip

    readonly property alias caseView: lootCase
    readonly property alias rewardContainer: container
    readonly property alias skipButton: skip
    readonly property alias giftHeader: gift
    readonly property alias summary: summary
    readonly property var backs: [back1, back2, back3, back4, back5, backFree]
    readonly property var fronts: [front1, front2, front3, front4, front5, frontFree]
    readonly property var covers: [front1.cover, front2.cover, front3.cover, front4.cover, front5.cover, frontFree.cover]

    signal tapped
    signal skipped
    signal collected

    anchors.fill: parent
    hit: true

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: "#0b1430" }
            GradientStop { position: 0.6; color: Theme.midnight }
            GradientStop { position: 1; color: Theme.night }
        }
    }
    Picture {
        anchors.centerIn: parent
        width: 1800
        height: 1800
        sprite: "fx_glow"
        tint: Theme.blue
        opacity: 0.5
    }

    Pressable {
        objectName: "TapArea"
        anchors.fill: parent
        sound: ""
        onClicked: stage.tapped()
    }

    component Back: Node {
        property string shell
        anchors.fill: parent
        active: false
        Picture { anchors.fill: parent; sprite: parent.shell + "_back"; opacity: lootCase.opened }
    }
    component Front: Node {
        property string shell
        readonly property alias cover: emblem
        anchors.fill: parent
        active: false
        Picture { anchors.fill: parent; sprite: parent.shell; opacity: 1 - lootCase.opened }
        Picture { anchors.fill: parent; sprite: parent.shell + "_front"; opacity: lootCase.opened }
        Picture { id: emblem; anchors.fill: parent }
    }

    LootCase {
        id: lootCase
        objectName: "LootCase"
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height - height - 40
        width: 560
        height: 490
        hasBody: back1.active || back2.active || back3.active || back4.active || back5.active || backFree.active

        Back { id: back1; shell: "case_1" }
        Back { id: back2; shell: "case_2" }
        Back { id: back3; shell: "case_3" }
        Back { id: back4; shell: "case_4" }
        Back { id: back5; shell: "case_5" }
        Back { id: backFree; shell: "case_free" }
        Front { id: front1; shell: "case_1" }
        Front { id: front2; shell: "case_2" }
        Front { id: front3; shell: "case_3" }
        Front { id: front4; shell: "case_4" }
        Front { id: front5; shell: "case_5" }
        Front { id: frontFree; shell: "case_free" }
    }

    Node {
        id: container
        objectName: "Rewards"
        anchors.horizontalCenter: parent.horizontalCenter
        y: lootCase.y - 560
        width: 1000
        height: 600
    }

    Heading {
        id: gift
        anchors.horizontalCenter: parent.horizontalCenter
        y: 60
        width: 1200
        height: 90
        fontSize: Theme.titleSize
        color: Theme.gold
        term: "LOOT_FTUE_GIFT"
        active: false
    }

    Caption {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 6
        width: 900
        height: 40
        color: Theme.quietText
        term: lootCase.opened > 0 ? "LOOT_TAP_NEXT" : "LOOT_TAP_TO_OPEN"
        visible: container.visible
    }

    TextButton {
        id: skip
        objectName: "Skip"
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: Theme.margin
        term: "LOOT_SKIP"
        onClicked: stage.skipped()
    }

    LootSummary {
        id: summary
        objectName: "LootSummary"
        active: stage.withSummary
        onCollect: stage.collected()
    }

    // Without a summary, the opened gift stays behind the way out.
    Item {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -80
        width: 560
        height: 490
        visible: !stage.withSummary && !container.active

        Sunburst { anchors.centerIn: parent; width: 1100; height: 1100; opacity: 0.35 }
        Picture { anchors.fill: parent; sprite: stage.caseShell + "_open" }
        Picture { anchors.fill: parent; sprite: stage.caseCover }
    }

    // Without a summary, this is the way out once the card has been seen.
    PrimaryButton {
        objectName: "Collect"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 60
        width: 420
        term: "LOOT_COLLECT"
        active: !stage.withSummary && !container.active
        onClicked: stage.collected()
    }
}
