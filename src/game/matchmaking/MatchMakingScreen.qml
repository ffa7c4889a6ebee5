import QtQuick
import Tindral

Node {
    id: root

    property string roomSprite
    property bool found: false
    property real reveal: 1

    anchors.fill: parent
    objectName: "MatchMakingScreen"
    onVisibleChanged: if (visible) easeIn.restart()

    NumberAnimation { id: easeIn; target: root; property: "reveal"; from: 0; to: 1; duration: Theme.slow; easing.type: Easing.OutCubic }

    Script {
        id: view
        type: "MatchMakingView"
        property Animator m_shimmerControl: shimmerControl
        property Item m_shimmerContainer: shimmer
        property Item m_particleEndBurst: burst
        property Item m_matchMakingCueView: cues
        property Item m_pot: pot
        property Item playerOneLevel: player.levelLabel
        property Item playerOneName: player.nameLabel
        property Item playerTwoLevel: opponent.levelLabel
        property Item playerTwoName: opponent.nameLabel
        property Item backButton: back
        property Item avatarRoller: roller
        property Item m_playerOneDynamicAvatar: playerAvatar
        property Item m_playerTwoDynamicAvatar: opponentAvatar
        property Item m_playerTwoAvatarHolder: opponentAvatar
    }

    Backdrop {}
    Image {
        anchors.fill: parent
        fillMode: Image.PreserveAspectCrop
        opacity: 0.2
        source: root.roomSprite ? Theme.spriteUrl(root.roomSprite) : ""
        // Read small and stretched, which blurs it into a mood.
        sourceSize.width: 60
    }

    Item {
        id: stage
        anchors.centerIn: parent
        width: 1920
        height: 1080
        opacity: root.reveal

        Node {
            id: cues
            x: 960
            y: 450

            Script {
                type: "MatchMakingCueView"
                property Animator m_playerAnimator: playerCue.animator
                property Item m_cuePlayer: playerCue.cue
                property Item m_cuePlayerShadow: playerCue.shadow
                property Animator m_opponentAnimator: opponentCue.animator
                property Item m_cueOpponent: opponentCue.cue
                property Item m_cueOpponentShadow: opponentCue.shadow
            }
            MatchMakingCue { id: playerCue; owner: "player"; rotation: -56 }
            Item {
                transform: Scale { xScale: -1 }

                MatchMakingCue { id: opponentCue; owner: "opponent"; rotation: -56 }
            }
        }

        Picture {
            x: 960 - width / 2
            y: 450 - height / 2
            sprite: "matchmaking_medal"
            scale: root.found ? 1 : 0.8

            Behavior on scale { NumberAnimation { duration: Theme.slow; easing.type: Easing.OutBack; easing.overshoot: 4 } }
            Heading { anchors.centerIn: parent; anchors.verticalCenterOffset: 6; term: "MATCHMAKING_VERSUS"; fontSize: 130; color: Theme.gold }
        }

        MatchMakingSeat {
            id: player
            objectName: "Player"
            x: 130 - 200 * (1 - root.reveal)
            y: 230

            DynamicAvatar { id: playerAvatar; anchors.fill: parent }
        }

        MatchMakingSeat {
            id: opponent
            objectName: "Opponent"
            x: 1270 + 200 * (1 - root.reveal)
            y: 230
            tone: Theme.red
            showsLevel: root.found

            Node {
                id: roller
                objectName: "Searching"
                anchors.fill: parent

                Script { type: "AvatarRollScript"; property Item m_cImage: strip }
                Mask {
                    anchors.fill: parent
                    anchors.margins: 40
                    radius: width / 2

                    Rectangle { anchors.fill: parent; color: Theme.well }
                    Node {
                        id: strip
                        anchors.centerIn: parent
                        width: 320
                        height: faces.height
                        opacity: 0.55

                        Column {
                            id: faces
                            spacing: -50

                            Repeater {
                                model: [4, 9, 2, 11, 6]
                                Image {
                                    required property int modelData
                                    width: 320
                                    height: 320
                                    source: Theme.spriteUrl("avatar_" + modelData)
                                    asynchronous: true
                                }
                            }
                        }
                    }
                }
                Picture { anchors.fill: parent; sprite: "avatar_frame_0" }
            }
            Node {
                id: shimmer
                anchors.fill: parent
                anchors.margins: -4

                Animator {
                    id: shimmerControl

                    Clip {
                        name: "Shimmer"
                        trigger: "StartShimmer"
                        NumberAnimation { target: sweep; property: "rotation"; from: 0; to: 360; duration: 1300; loops: Animation.Infinite }
                    }
                    Clip { name: "Hidden"; trigger: "HideShimmer" }
                }
                Picture { id: sweep; anchors.fill: parent; sprite: "matchmaking_sweep" }
            }
            DynamicAvatar {
                id: opponentAvatar
                anchors.fill: parent
                active: false
                scale: root.found ? 1 : 0.6

                Behavior on scale { NumberAnimation { duration: Theme.slow; easing.type: Easing.OutBack } }
            }
            Node {
                id: burst
                anchors.centerIn: parent
                active: false

                Particles {
                    sprite: "fx_sparkle"
                    colors: [Theme.gold, Theme.text]
                    burst: 36
                    lifetime: 0.9
                    speed: 1000
                    drag: 3
                    size: 64
                    endScale: 0.3
                }
            }
        }

        Node {
            id: pot
            objectName: "PrizePot"
            x: 960 - width / 2
            y: 720
            width: 400
            height: 310
            opacity: 0

            Script {
                type: "MatchMakingPot"
                property Animator m_prizePotControl: potControl
                property Item prizePotLabel: amount
                property Item m_prizePotRotatingGlow: glow
                property Item m_particlePlayer: playerCoins
                property Item m_particleOpponent: opponentCoins
                property bool m_separateGoldPotAnimation: false
            }
            Animator {
                id: potControl

                Clip {
                    name: "Hidden"
                    trigger: "Hide"
                    PropertyAction { target: pot; property: "opacity"; value: 0 }
                }
                Clip {
                    name: "Intro"
                    trigger: "Intro"
                    ParallelAnimation {
                        NumberAnimation { target: pot; property: "opacity"; to: 1; duration: Theme.normal }
                        NumberAnimation { target: pot; property: "scale"; from: 0.5; to: 1; duration: Theme.slow; easing.type: Easing.OutBack }
                    }
                }
            }
            Sunburst { id: glow; anchors.centerIn: heap; width: 560; height: 560; active: false }
            Picture {
                id: heap
                anchors.horizontalCenter: parent.horizontalCenter
                y: -20
                width: 280
                height: 233
                sprite: "shop_gold_4"

                Node { id: mouth; anchors.centerIn: parent; width: 70; height: 70 }
            }
            Well {
                anchors.bottom: parent.bottom
                anchors.horizontalCenter: parent.horizontalCenter
                width: 300
                height: 120

                Caption { anchors.horizontalCenter: parent.horizontalCenter; y: 8; term: "MATCHMAKING_PRIZE" }
                Heading { id: amount; objectName: "Amount"; x: 20; y: 38; width: 260; height: 80; fontSize: 80; color: Theme.gold }
            }
        }

        MatchMakingCoins { id: playerCoins; x: 500; y: 480; direction: 20; pot: mouth }
        MatchMakingCoins { id: opponentCoins; x: 1360; y: 480; direction: 160; pot: mouth }
    }

    IconButton {
        id: back
        objectName: "Back"
        x: Theme.margin
        y: Theme.margin
        glyph: "back"
        onClicked: view.call("OnClickedBack")
    }
}
