import QtQuick
import Tindral

// The result of a match as a popup: the verdict on its own backdrop, the winner and the prize, continue and rematch.
PopupFrame {
    id: frame

    panelWidth: 1000
    panelHeight: 800
    titled: false
    closable: false
    view: Script {
        type: "GameOverPopup"
        property Item m_countDownInfo: countdown
        property Item m_continueBtn: continueButton
        property Item m_rematchBtn: rematchButton
        property OpacityGroup m_continueCanvasGroup: continueGroup
        property OpacityGroup m_rematchCanvasGroup: rematchGroup
        property Item m_bgWin: winBackdrop
        property Item m_bgLose: loseBackdrop
        property Item m_avatarHolder: holder
        property Item m_prizeDetails: prize
        property Item m_prizeInfo: prizeLabel
        property Item m_avatarView: card
    }

    Node {
        id: winBackdrop
        objectName: "WinBackdrop"
        anchors.fill: parent
        active: false

        Sunburst { anchors.horizontalCenter: parent.horizontalCenter; y: 40; width: 560; height: 560; opacity: 0.5 }
        Heading { anchors.horizontalCenter: parent.horizontalCenter; y: -6; width: parent.width; height: 100; fontSize: 96; color: Theme.gold; term: "GAMEOVER_YOU_WIN" }
    }
    Node {
        id: loseBackdrop
        objectName: "LoseBackdrop"
        anchors.fill: parent
        active: false

        Rectangle { anchors.fill: parent; radius: 28; color: "#33100a1e" }
        Heading { anchors.horizontalCenter: parent.horizontalCenter; y: -6; width: parent.width; height: 100; fontSize: 96; color: Theme.quietText; term: "GAMEOVER_YOU_LOSE" }
        // The place where a winner stands holds the rack that got away, in a cold light.
        Picture { anchors.centerIn: parent; anchors.verticalCenterOffset: -30; width: 600; height: 600; sprite: "fx_glow"; tint: Theme.blue; opacity: 0.45 }
        Picture { anchors.centerIn: parent; anchors.verticalCenterOffset: -30; width: 360; height: 360; sprite: "popup_ball_blue"; opacity: 0.85 }
    }

    Node {
        id: holder
        objectName: "Winner"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 104
        width: card.implicitWidth
        height: card.implicitHeight
        active: false

        AvatarCard { id: card; size: 200 }
    }
    Node {
        id: prize
        objectName: "Prize"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 400
        width: 380
        height: 88
        active: false

        Well { anchors.fill: parent; radius: height / 2 }
        Heading { id: prizeLabel; objectName: "PrizeText"; anchors.fill: parent; color: Theme.gold; fontSize: 58 }
    }

    Body {
        id: countdown
        objectName: "Countdown"
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height - Theme.buttonHeight - 72
        width: parent.width
        height: 56
        fontSize: 36
    }
    Node {
        objectName: "ContinueGroup"
        x: parent.width / 2 - width - Theme.gap
        y: parent.height - height
        width: 380
        height: Theme.buttonHeight

        OpacityGroup { id: continueGroup }
        SecondaryButton { id: continueButton; objectName: "Continue"; anchors.fill: parent; icon: "glyph_home"; term: "GEN_CONTINUE"; onClicked: frame.view.call("OnClickAccept") }
    }
    Node {
        objectName: "RematchGroup"
        x: parent.width / 2 + Theme.gap
        y: parent.height - height
        width: 380
        height: Theme.buttonHeight

        OpacityGroup { id: rematchGroup }
        PrimaryButton { id: rematchButton; objectName: "RematchButton"; anchors.fill: parent; icon: "glyph_refresh"; term: "GAMEOVER_REMATCH"; onClicked: frame.view.call("OnClickRematch") }
    }
}
