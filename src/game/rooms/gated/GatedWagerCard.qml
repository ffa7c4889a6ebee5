import QtQuick
import Tindral

// One cue that the gated wagers dialog offers, with the stake it plays for and the one thing to do with it.
Panel {
    id: card

    objectName: "GatedWagerCard"
    implicitWidth: 300
    implicitHeight: 560

    Script {
        id: view
        type: "GatedWagerCardView"
        property Item btn_purple_play: purplePlay
        property Item btn_green_play: greenPlay
        property Item btn_purple_level_up: purpleLevelUp
        property Item btn_green_level_up: greenLevelUp
        property Item btn_purple_find: find
        property Item m_cardView: cue
        property Item m_wager_amount: stake.label
        property Item m_wager_notification: notice
        property Script m_fontHelper: font
    }
    Script {
        id: font
        type: "FontHelper"
        property string m_standardFont: Theme.headingFont
        property string m_stylizedFont: Theme.bodyFont
        property Item m_textInfo: stake.label
        property Item m_resourceIcon: stake.picture
    }

    Sunburst { anchors.centerIn: cue; width: 360; height: width; tint: Qt.alpha(Theme.gold, 0.35) }
    GatedWagerCueCard { id: cue; anchors.horizontalCenter: parent.horizontalCenter; y: 22; width: 200; height: 267; scale: 1 }

    Node {
        id: notice
        objectName: "TooLow"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 300
        width: 240
        height: 40
        active: false

        Tag { anchors.fill: parent; tone: Theme.red; term: "GATED_WAGER_TOO_LOW" }
    }

    Amount {
        id: stake
        objectName: "Stake"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 356
        icon: "icon_gold"
        size: 52
    }

    Item {
        id: actions
        x: 20
        width: parent.width - 40
        height: 96
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 20

        TextButton { id: purplePlay; objectName: "Play"; anchors.fill: parent; tone: Theme.purple; term: "CUE_CARD_PLAY"; active: false; onClicked: view.call("OnClickPlay") }
        PrimaryButton { id: greenPlay; objectName: "Play"; anchors.fill: parent; term: "CUE_CARD_PLAY"; active: false; onClicked: view.call("OnClickPlay") }
        TextButton { id: purpleLevelUp; objectName: "LevelUp"; anchors.fill: parent; tone: Theme.purple; term: "CUE_CARD_LEVEL_UP"; icon: "glyph_upgrade"; active: false; onClicked: view.call("OnClickUpgrade") }
        PrimaryButton { id: greenLevelUp; objectName: "LevelUp"; anchors.fill: parent; term: "CUE_CARD_LEVEL_UP"; icon: "glyph_upgrade"; active: false; onClicked: view.call("OnClickUpgrade") }
        TextButton { id: find; objectName: "Find"; anchors.fill: parent; tone: Theme.purple; term: "CUE_CARD_FIND"; icon: "glyph_search"; active: false; onClicked: view.call("OnClickFind") }
    }
}
