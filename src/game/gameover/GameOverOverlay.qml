import QtQuick
import Tindral

// The result of a match over the table: the verdict, both players, the pot paid out, rematch and home.
Node {
    id: overlay

    // The overlay manager of the game scene.
    property Item manager

    objectName: "GameOverOverlay"
    anchors.fill: parent
    hit: true
    active: false

    Script {
        id: view
        type: "GameOverOverlayView"
        property Item m_player1GameoverView: player
        property Item m_player2GameoverView: opponent
        property Item m_particleContainer: landings
        property Item m_player1ParticleContainer: playerSparks
        property Item m_player2ParticleContainer: opponentSparks
        property Item m_prizePotParticleContainer: potSparks
        property Item m_player1GlintContainer: playerGlint
        property Item m_player2GlintContainer: opponentGlint
        property Item m_prizePotGlintContainer: potGlint
        property Particles m_player1Particle: playerSparkles
        property Particles m_player2Particle: opponentSparkles
        property Particles m_prizePotParticle: potSparkles
        property Animator m_player1Glint: playerGlint.animator
        property Animator m_player2Glint: opponentGlint.animator
        property Animator m_prizePotGlint: potGlint.animator
        property Animator m_avatarGameoverAnimator: verdict
        property Item m_prizePotInfo: pot.amount
        property Item m_prizePotTitleInfo: pot.title
        property Item m_homeButton: home
        property Item m_manualParticles: coins
        property Item m_prizePotAnimations: pot
        property Item m_gameOverlayManager: overlay.manager
        property Item win_animation: winVerdict
        property Item lose_animation: loseVerdict
    }
    Script {
        id: rematch
        type: "GameOverRematchController"
        property Item m_rematchButton: rematchButton
        property Item m_playerCallout: playerCallout
        property Item m_countDown: countdown
        property Item m_opponentCallout: opponentCallout
        property Item m_playerCalloutInfo: playerCallout.label
        property Item m_opponentCalloutInfo: opponentCallout.label
        property Item m_countDownInfo: countdownLabel
    }

    // The result clip: the verdict comes in, then the pot.
    Animator {
        id: verdict
        initial: "Idle"

        Clip { name: "Idle" }
        Clip {
            name: "Win"
            trigger: "PlayerWin"
            ClipEvent { handler: "Activate"; target: winSwitch }
            NumberAnimation { target: winRibbon; property: "scale"; from: 0.2; to: 1; duration: 420; easing.type: Easing.OutBack }
            PauseAnimation { duration: 260 }
            ClipEvent { handler: "GameOverAnimationSequence2" }
        }
        Clip {
            name: "Lose"
            trigger: "PlayerLose"
            ClipEvent { handler: "Activate"; target: loseSwitch }
            NumberAnimation { target: loseRibbon; property: "y"; from: -240; to: 0; duration: 420; easing.type: Easing.OutBounce }
            PauseAnimation { duration: 260 }
            ClipEvent { handler: "GameOverAnimationSequence2" }
        }
    }

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.alpha(Theme.night, 0.94) }
            GradientStop { position: 1; color: Qt.alpha(Theme.midnight, 0.9) }
        }
    }

    Item {
        id: stage
        anchors.centerIn: parent
        width: 1920
        height: 1080

        Node {
            id: winVerdict
            objectName: "WinVerdict"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 24
            width: 900
            height: 216
            active: false

            Script { id: winSwitch; type: "VerdictSwitch" }
            Item {
                id: winRibbon
                anchors.fill: parent

                Sunburst { anchors.centerIn: parent; width: 1100; height: 1100; opacity: 0.35; z: -1 }
                Picture { anchors.fill: parent; sprite: "gameover_ribbon_win" }
                Heading { anchors.centerIn: parent; anchors.verticalCenterOffset: -6; term: "GAMEOVER_YOU_WIN"; color: Theme.text; fontSize: 110 }
            }
        }
        Node {
            id: loseVerdict
            objectName: "LoseVerdict"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 24
            width: 900
            height: 216
            active: false

            Script { id: loseSwitch; type: "VerdictSwitch" }
            Item {
                id: loseRibbon
                width: parent.width
                height: parent.height

                Picture { anchors.fill: parent; sprite: "gameover_ribbon_lose" }
                Heading { anchors.centerIn: parent; anchors.verticalCenterOffset: -6; term: "GAMEOVER_YOU_LOSE"; color: Theme.softText; fontSize: 110 }
            }
        }

        GameOverAvatarPanel {
            id: player
            objectName: "ResultPlayer"
            x: 150
            y: 268
        }
        GameOverAvatarPanel {
            id: opponent
            objectName: "ResultOpponent"
            x: parent.width - width - 150
            y: 268
        }

        GameOverCallout { id: playerCallout; objectName: "PlayerCallout"; anchors.horizontalCenter: player.horizontalCenter; y: player.y - 54 }
        GameOverCallout { id: opponentCallout; objectName: "OpponentCallout"; anchors.horizontalCenter: opponent.horizontalCenter; y: opponent.y - 54 }

        GameOverPrizePot {
            id: pot
            anchors.horizontalCenter: parent.horizontalCenter
            y: 330
        }

        // Sparks and glints where coins land.
        Node {
            id: landings
            anchors.fill: parent
            active: false

            Node {
                id: playerSparks
                x: player.x + player.coinTarget.x + player.coinTarget.width / 2 - 40
                y: player.y + player.coinTarget.y + 6
                width: 80
                height: 80
                active: false

                Particles {
                    id: playerSparkles
                    sprite: "fx_sparkle"; colors: [Theme.gold, Theme.text]
                    lifetime: 0.7; speed: 260; size: 40; endScale: 0.2; spin: 120; playOnEnable: false
                }
            }
            Node {
                id: opponentSparks
                x: opponent.x + opponent.coinTarget.x + opponent.coinTarget.width / 2 - 40
                y: opponent.y + opponent.coinTarget.y + 6
                width: 80
                height: 80
                active: false

                Particles {
                    id: opponentSparkles
                    sprite: "fx_sparkle"; colors: [Theme.gold, Theme.text]
                    lifetime: 0.7; speed: 260; size: 40; endScale: 0.2; spin: 120; playOnEnable: false
                }
            }
            Node {
                id: potSparks
                x: pot.x + pot.width / 2 - 40
                y: pot.y + 60
                width: 80
                height: 80
                active: false

                Particles {
                    id: potSparkles
                    sprite: "fx_sparkle"; colors: [Theme.gold, Theme.text]
                    lifetime: 0.7; speed: 260; size: 40; endScale: 0.2; spin: 120; playOnEnable: false
                }
            }
            GameOverGlint { id: playerGlint; anchors.centerIn: playerSparks }
            GameOverGlint { id: opponentGlint; anchors.centerIn: opponentSparks }
            GameOverGlint { id: potGlint; anchors.centerIn: potSparks }
        }

        Node {
            id: coins
            objectName: "Coins"
            anchors.fill: parent

            Script {
                type: "ManualPaticleSourceToTarget"
                property string m_particle: "GameOverCoin"
                property int m_particleCount: 10
                property Item m_source: pot.coinSource
                property Item m_targetPlayer: player.coinTarget
                property Item m_targetOpponent: opponent.coinTarget
            }
        }

        SecondaryButton {
            id: home
            objectName: "ResultHome"
            // Alone when there is no rematch to offer.
            x: rematchButton.active || countdown.active ? 400 : (parent.width - width) / 2
            y: 934
            width: 360
            icon: "glyph_home"
            term: "POPUP_HOME"
            onClicked: view.call("ClickedHome")
        }
        PrimaryButton {
            id: rematchButton
            objectName: "Rematch"
            x: parent.width - width - 400
            y: 934
            width: 360
            icon: "glyph_refresh"
            term: "GAMEOVER_REMATCH"
            active: false
            onClicked: view.call("OnClickRematch")
        }
        Node {
            id: countdown
            objectName: "RematchCountdown"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 956
            // The gap between the two buttons; a longer text shrinks to it.
            width: 380
            height: 56
            active: false

            Body { id: countdownLabel; objectName: "CountdownText"; anchors.fill: parent; color: Theme.quietText; fontSize: 36 }
        }
    }
}
