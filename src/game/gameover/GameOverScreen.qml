import QtQuick
import Tindral

// The result of a match as a screen of the menus: the verdict over both players, the fee, continue and rematch.
Node {
    id: screen

    objectName: "GameOverScreen"
    anchors.fill: parent
    active: false

    Script {
        id: view
        type: "GameOverScreenView"
        property int screenName: 5
        property Item m_statusText: status
        property Item m_playerOneStatus: playerWinner
        property Item m_playerTwoStatus: opponentWinner
        property Item m_countDownInfo: countdown
        property Item m_prizeInfo: fee
        property Animator m_animGlowPulse: pulse
        property Item m_continueBtn: continueButton
        property Item m_rematchBtn: rematchButton
        property Item m_playerOne: playerCard
        property Item m_playerTwo: opponentCard
        property Item m_redOverlay: red
        property Item m_winGlowUnderText: winGlow
        property Item m_loseGlowUnderText: loseGlow
        property OpacityGroup m_rematchCanvasGroup: rematchGroup
        property OpacityGroup m_continueCanvasGroup: continueGroup
    }

    Backdrop {}
    Node {
        id: red
        anchors.fill: parent
        active: false

        Rectangle { anchors.fill: parent; color: "#30ff2a4a" }
    }

    Animator {
        id: pulse

        Clip {
            name: "Win"
            trigger: "OpenTrigger"
            loops: Animation.Infinite
            NumberAnimation { target: winGlow; property: "scale"; from: 0.92; to: 1.08; duration: 900; easing.type: Easing.InOutSine }
            NumberAnimation { target: winGlow; property: "scale"; to: 0.92; duration: 900; easing.type: Easing.InOutSine }
        }
        Clip {
            name: "Lose"
            trigger: "CloseTrigger"
            NumberAnimation { target: loseGlow; property: "opacity"; from: 0; to: 0.8; duration: 1200; easing.type: Easing.OutCubic }
        }
    }

    // A screen taller than 16:9 keeps the result in its middle.
    Node {
        y: Math.max(0, (screen.height - 1080) / 2)
        width: screen.width
        height: 1080

        Node {
            id: winGlow
            anchors.horizontalCenter: parent.horizontalCenter
            y: -120
            width: 760
            height: 560
            active: false

            Sunburst { anchors.fill: parent; opacity: 0.55 }
        }
        Node {
            id: loseGlow
            anchors.horizontalCenter: parent.horizontalCenter
            y: 60
            width: 900
            height: 200
            active: false

            Rectangle { anchors.fill: parent; radius: height / 2; color: "#40223a6b" }
        }
        Heading {
            id: status
            objectName: "Status"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 84
            width: 1200
            height: 150
            fontSize: 140
            color: red.active ? Theme.quietText : Theme.gold
        }

        Repeater {
            model: 2
            delegate: Node {
                required property int index
                x: index === 0 ? 260 : screen.width - width - 260
                y: 290
                width: 520
                height: 510

                Panel { anchors.fill: parent }
            }
        }
        AvatarCard {
            id: playerCard
            objectName: "ScreenPlayer"
            x: 260 + (520 - width) / 2
            y: 318
            size: 300
        }
        AvatarCard {
            id: opponentCard
            objectName: "ScreenOpponent"
            x: screen.width - 260 - 520 + (520 - width) / 2
            y: 318
            size: 300
        }
        Tag { id: playerWinner; objectName: "PlayerWinner"; x: 260 + (520 - width) / 2; y: 708; tone: Theme.gold; term: "GAMEOVER_WINNER"; active: false }
        Tag { id: opponentWinner; objectName: "OpponentWinner"; x: screen.width - 260 - 520 + (520 - width) / 2; y: 708; tone: Theme.gold; term: "GAMEOVER_WINNER"; active: false }

        Node {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 470
            width: 360
            height: 150

            Caption { width: parent.width; height: 44; fontSize: 32; term: "GAMEOVER_ENTRY_FEE" }
            Well {
                y: 54
                width: parent.width
                height: 88
                radius: height / 2

                Heading { id: fee; objectName: "EntryFee"; anchors.fill: parent; color: Theme.gold; fontSize: 58 }
            }
        }

        Body {
            id: countdown
            objectName: "ScreenCountdown"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 900
            width: 600
            height: 56
            fontSize: 36
            color: Theme.quietText
        }
        Node {
            x: screen.width / 2 - width - Theme.gap
            y: 966
            width: 380
            height: Theme.buttonHeight

            OpacityGroup { id: continueGroup }
            SecondaryButton { id: continueButton; objectName: "ScreenContinue"; anchors.fill: parent; icon: "glyph_home"; term: "GEN_CONTINUE"; onClicked: view.call("OnClickContinue") }
        }
        Node {
            x: screen.width / 2 + Theme.gap
            y: 966
            width: 380
            height: Theme.buttonHeight

            OpacityGroup { id: rematchGroup }
            PrimaryButton { id: rematchButton; objectName: "ScreenRematch"; anchors.fill: parent; icon: "glyph_refresh"; term: "GAMEOVER_REMATCH"; onClicked: view.call("OnClickRematch") }
        }
    }
}
