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

    // How far above the container the dialog's view raises each reward card; the container sits lower by as much, so
    // that the cards come out above the open case.
    property real cardRise: 0

    // The daily reward's last card, which stays in view beside the way out; set by the dialog.
    property string finishCard: ""
    property string finishBorder: "cue_border_neutral"
    property string finishName: ""
    property string finishAmount: ""
    readonly property bool finished: !withSummary && !container.active
    // The case has no card left to give: the next tap ends the cards. Set by the dialog.
    property bool lastCardOut: false

    // The case waits in the middle and settles lower as it opens, to make room for the cards above it.
    readonly property real caseWaitingY: (height - lootCase.height) / 2 + 40
    readonly property real caseOpenY: height - lootCase.height - 40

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
        y: stage.caseWaitingY + (stage.caseOpenY - stage.caseWaitingY) * opened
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
        y: stage.caseOpenY - 480 + stage.cardRise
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
        objectName: "TapPrompt"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 6
        width: 900
        height: 40
        color: Theme.quietText
        term: lootCase.opened <= 0 ? "LOOT_TAP_TO_OPEN" : stage.lastCardOut ? "LOOT_TAP_CONTINUE" : "LOOT_TAP_NEXT"
        shows: container.visible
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

    // Without a summary, the reward that came out stays in view above the way out.
    Item {
        id: finish
        property real shown: stage.finished ? 1 : 0
        Behavior on shown { NumberAnimation { duration: 360; easing.type: Easing.OutBack } }

        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: collect.top
        anchors.bottomMargin: 50
        width: 900
        height: Math.min(760, stage.height - 260)
        visible: stage.finished
        opacity: Math.min(1, shown)
        scale: 0.85 + 0.15 * shown

        Sunburst { anchors.centerIn: finishArt; width: 1100; height: 1100; opacity: 0.35 }
        Picture {
            anchors.centerIn: finishArt
            width: 620
            height: 620
            sprite: "fx_glow"
            tint: Theme.gold
            opacity: 0.45
        }
        Heading {
            id: finishTitle
            anchors.horizontalCenter: parent.horizontalCenter
            width: parent.width
            height: 80
            fontSize: Theme.titleSize
            color: Theme.gold
            term: "LOOT_REWARDS"
        }
        CardArt {
            id: finishArt
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: finishTitle.bottom
            anchors.topMargin: 24
            width: Math.min(330, (finish.height - 250) * 3 / 4)
            card: stage.finishCard || "cue_card_back"
            border: stage.finishBorder
        }
        Heading {
            id: finishAmount
            objectName: "FinishAmount"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: finishArt.bottom
            anchors.topMargin: 12
            width: parent.width
            height: 80
            fontSize: 72
            color: Theme.gold
            text: stage.finishAmount
        }
        Caption {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: finishAmount.bottom
            width: parent.width
            height: 44
            font.bold: true
            color: Theme.quietText
            text: stage.finishName
        }
    }

    // Without a summary, this is the way out once the card has been seen.
    PrimaryButton {
        id: collect
        objectName: "Collect"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 60
        width: 420
        term: "LOOT_COLLECT"
        active: stage.finished
        onClicked: stage.collected()
    }
}
