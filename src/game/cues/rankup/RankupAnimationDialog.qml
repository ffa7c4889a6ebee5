import QtQuick
import Tindral

// The first rank-up: the given-up cue's card burns away from below on a canvas of its own, a large star rises from
// its ashes and swings down onto the next rank star of the cue that rises, and its statistics grow. It closes at once.
Node {
    id: dialog

    property real backdrop: 0
    property real burnGlow: 0
    property real burn: 0
    property real starIn: 0
    property real starGlow: 0
    property real flash: 0
    property real targetReveal: 0
    property real targetGlow: 0
    property real detailsIn: 0

    objectName: "RankupAnimationDialog"
    anchors.fill: parent
    hit: true

    Script {
        id: view
        type: "RankUpDialogView"
        property Item m_renderCamera: renderCamera
        property Item m_largeStar: largeStar
        property Item m_maskView: maskRelay
        property Animator m_maskAnimator: maskAnimator
        property Item m_contentView: contentRelay
        property Animator m_contentAnimator: contentAnimator
        property Item m_targetCardView: targetView
        property Animator m_targetAnimator: targetAnimator
        property Item m_targetRenderTexture: renderTexture
        property Item m_slowParticles: slow
        property Item m_steadyParticles: steady
        property Item m_fastParticles: fast
        property Item m_shimmer: shimmer
        property Item m_tail: tail
        property Item m_properties: properties
    }

    // Draws the canvas while it is on.
    Node {
        id: renderCamera
        Camera {}
    }

    Rectangle { anchors.fill: parent; color: Theme.night; opacity: 0.94 * dialog.backdrop }

    Heading {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 40
        height: 100
        term: "CUE_RANKUP_TITLE"
        fontSize: Theme.displaySize
        color: Theme.gold
        opacity: dialog.backdrop
        shadow: 4
    }

    // The burn: its glow comes in, its edge rises through the card and it goes out again.
    Node {
        id: maskRelay

        Script {
            type: "RankUpMaskView"
            property Item m_slowParticles: slow
            property Item m_steadyParticles: steady
            property Item m_fastParticles: fast
        }

        Animator {
            id: maskAnimator
            Clip { name: "Idle" }
            Clip {
                name: "Intro"
                trigger: "intro"
                NumberAnimation { target: dialog; property: "burnGlow"; from: 0; to: 1; duration: 400; easing.type: Easing.OutQuad }
                ClipEvent { handler: "FinishedMaskIntro" }
            }
            Clip {
                name: "PullUp"
                trigger: "pullup_mask"
                NumberAnimation { target: dialog; property: "burn"; from: 0; to: 0.3; duration: 600; easing.type: Easing.InQuad }
                ClipEvent { handler: "StartLargeStarSequence" }
                NumberAnimation { target: dialog; property: "burn"; to: 0.8; duration: 900 }
                ClipEvent { handler: "CapSlowParticles" }
                NumberAnimation { target: dialog; property: "burn"; to: 1; duration: 400; easing.type: Easing.OutQuad }
                ClipEvent { handler: "CapAllParticles" }
            }
            Clip {
                name: "Close"
                trigger: "close"
                NumberAnimation { target: dialog; property: "burnGlow"; to: 0; duration: 300 }
            }
        }
    }

    // The statistics and the light behind the rising card.
    Node {
        id: contentRelay

        Script {
            type: "CueContentView"
            property Item m_particles: sparkles
        }

        Animator {
            id: contentAnimator
            Clip { name: "Idle" }
            Clip {
                name: "ShowTargetCard"
                trigger: "showtargetcard"
                NumberAnimation { target: dialog; property: "targetGlow"; from: 0; to: 1; duration: 500; easing.type: Easing.OutQuad }
            }
            Clip {
                name: "Intro"
                trigger: "Intro"
                ClipEvent { handler: "TurnOffParticles" }
                NumberAnimation { target: dialog; property: "detailsIn"; from: 0; to: 1; duration: 500; easing.type: Easing.OutQuad }
                ClipEvent { handler: "FinishedContentAnimation" }
            }
        }
    }

    // The cards and the star's road, laid out for 1920 x 1080 and kept in the middle of a taller or wider screen.
    Node {
        id: stage
        x: (parent.width - width) / 2
        y: Math.max(0, (parent.height - height) / 2) + 90
        width: 1920
        height: 1080

        Sunburst { anchors.centerIn: targetView; width: 1100; height: 1100; tint: Qt.alpha(Theme.gold, 0.35); opacity: dialog.targetGlow }

        Node {
            id: sparkles
            anchors.centerIn: targetView
            width: 420
            height: 560
            opacity: dialog.targetGlow

            Particles {
                sprite: "fx_sparkle"
                colors: [Theme.gold, "#fff4c8"]
                rate: 10
                lifetime: 1.4
                size: 46
                speed: 30
                endScale: 0
                spin: 90
            }
        }

        // Where the given-up card burns.
        Node {
            id: burnArea
            x: 300
            y: 230
            width: 300
            height: 470

            Picture {
                anchors.centerIn: parent
                width: 420
                height: 590
                fit: Picture.Stretch
                sprite: "fx_card_glow"
                tint: Theme.amber
                opacity: 0.5 * dialog.burnGlow * (1 - dialog.burn)
            }

            // Cuts the canvas off above the burning edge, which rises from below.
            Mask {
                id: burnMask
                x: -60
                y: -60
                width: 420
                height: 580 * (1 - dialog.burn)

                Node {
                    id: canvas

                    property bool live: true
                    property real cardIn: 0

                    objectName: "CanvasForRenderTextureRankUp"
                    x: 60
                    y: 60
                    width: 300
                    height: 470
                    active: false

                    CanvasLayer {}
                    Script {
                        type: "CanvasRankupAnimationView"
                        property Animator m_animator: canvasAnimator
                        property Item m_sourceCard: canvasCard
                        property Item m_dummyCard: canvasCard
                    }

                    Animator {
                        id: canvasAnimator
                        Clip { name: "Idle" }
                        Clip {
                            name: "IntroCardToBurn"
                            trigger: "Intro_1"
                            NumberAnimation { target: dialog; property: "backdrop"; from: 0; to: 1; duration: 300 }
                            NumberAnimation { target: canvas; property: "cardIn"; from: 0; to: 1; duration: 500; easing.type: Easing.OutBack }
                            ClipEvent { handler: "FinishedIntroToBurn" }
                        }
                        Clip {
                            name: "IntroCardToUpgrade"
                            trigger: "Intro_0"
                            NumberAnimation { target: canvas; property: "cardIn"; from: 0; to: 1; duration: 600; easing.type: Easing.OutBack }
                            ClipEvent { handler: "FinishedIntroToUpgrade" }
                        }
                    }

                    HomeCueCard {
                        id: canvasCard
                        objectName: "CardToBurn"
                        forRankUp: true
                        interactable: false
                        active: false
                        opacity: canvas.cardIn
                        scale: 0.7 + 0.3 * canvas.cardIn
                    }
                }
            }

            // The burning edge.
            Node {
                x: 0
                y: burnMask.y + burnMask.height - 12
                width: 300
                height: 24
                opacity: dialog.burnGlow

                Node {
                    id: shimmer
                    anchors.fill: parent
                    active: false

                    Picture {
                        anchors.centerIn: parent
                        width: 420
                        height: 90
                        fit: Picture.Stretch
                        sprite: "fx_glow"
                        tint: Theme.amber

                        SequentialAnimation on opacity {
                            running: shimmer.visible
                            loops: Animation.Infinite
                            NumberAnimation { from: 0.6; to: 1; duration: 260; easing.type: Easing.InOutSine }
                            NumberAnimation { from: 1; to: 0.6; duration: 260; easing.type: Easing.InOutSine }
                        }
                    }
                    Picture { anchors.centerIn: parent; width: 330; height: 14; fit: Picture.Stretch; sprite: "fx_beam"; tint: "#fff1c0" }
                }

                Node {
                    id: slow
                    anchors.fill: parent

                    Particles {
                        sprite: "fx_dot"
                        colors: [Theme.amber, Theme.gold]
                        rate: 26
                        lifetime: 1.8
                        size: 14
                        speed: 70
                        direction: 90
                        spread: 50
                        endScale: 0.3
                    }
                    Particles {
                        sprite: "fx_smoke"
                        colors: ["#60402a3a", "#50302840"]
                        rate: 8
                        lifetime: 1.6
                        size: 90
                        speed: 50
                        direction: 90
                        spread: 30
                        endScale: 2
                    }
                }

                Node {
                    id: steady
                    anchors.fill: parent

                    Particles {
                        sprite: "fx_flame"
                        colors: [Theme.amber, Theme.gold, Theme.red]
                        rate: 70
                        lifetime: 0.7
                        size: 64
                        speed: 150
                        direction: 90
                        spread: 30
                        endScale: 0.2
                    }
                }

                Node {
                    id: fast
                    anchors.fill: parent

                    Particles {
                        sprite: "fx_spark"
                        colors: [Theme.gold, "#fff4c8"]
                        rate: 36
                        lifetime: 0.5
                        size: 20
                        speed: 420
                        direction: 90
                        spread: 80
                        drag: 2
                        endScale: 0.2
                    }
                }
            }
        }

        // The canvas, shown where the rising card will stand while it comes in.
        Node {
            id: renderTexture
            objectName: "TargetRenderTexture"
            x: targetView.x - 20
            y: targetView.y - 30
            width: 340
            height: 520

            ShaderEffectSource {
                anchors.fill: parent
                sourceItem: canvas
                sourceRect: Qt.rect(-20, -30, 340, 520)
                live: canvas.live
            }
        }

        Node {
            id: targetView
            x: 860
            y: 230
            width: 300
            height: 470
            opacity: dialog.targetReveal

            Script {
                type: "TargetCardView"
                property Item m_card: target
                property Item m_starView: target
            }

            Animator {
                id: targetAnimator
                initial: "Hidden"
                Clip {
                    name: "Hidden"
                    trigger: "hide"
                    NumberAnimation { target: dialog; property: "targetReveal"; to: 0; duration: 1 }
                }
                Clip {
                    name: "Show"
                    NumberAnimation { target: dialog; property: "targetReveal"; to: 1; duration: 150 }
                    ClipEvent { handler: "Finish" }
                }
            }

            HomeCueCard {
                id: target
                objectName: "TargetCard"
                forRankUp: true
                interactable: false
            }
        }

        Node {
            x: 1260
            y: 250
            width: 620
            height: 460
            opacity: dialog.detailsIn

            Node {
                id: properties
                width: parent.width
                height: parent.height

                Script {
                    type: "PropertiesDetailsView"
                    property Item m_powerProperty: power
                    property Item m_spinProperty: spin
                    property Item m_guidelineProperty: guideline
                    property Item m_timeProperty: time
                    property Item m_precisionProperty: precision
                    property Item m_cueNameInfo: cueName
                    property Item m_cueTierInfo: rarity
                }

                Column {
                    width: parent.width
                    spacing: 6

                    Heading { id: cueName; objectName: "CueName"; width: parent.width; height: 70; fontSize: 64; horizontalAlignment: Text.AlignLeft }
                    Body { id: rarity; objectName: "Rarity"; width: parent.width; height: 44; fontSize: 34; font.weight: Font.Black; horizontalAlignment: Text.AlignLeft }
                    Column {
                        spacing: 4
                        PropertyRow { id: power; width: 620; glyph: "power" }
                        PropertyRow { id: spin; width: 620; glyph: "spin" }
                        PropertyRow { id: guideline; width: 620; glyph: "accuracy" }
                        PropertyRow { id: precision; width: 620; glyph: "eye" }
                        PropertyRow { id: time; width: 620; glyph: "time" }
                    }
                }
            }
        }

        // Sparkles that the flying star leaves behind.
        Node {
            id: tail
            anchors.fill: parent
            active: false

            Node {
                x: largeStar.x + largeStar.width / 2 - width / 2
                y: largeStar.y + largeStar.height / 2 - height / 2
                width: 60
                height: 60
                opacity: dialog.starIn

                Particles {
                    sprite: "fx_sparkle"
                    colors: [Theme.gold, "#fff4c8"]
                    rate: 40
                    lifetime: 0.6
                    size: 34
                    speed: 40
                    endScale: 0
                    spin: 180
                }
            }
        }

        Node {
            id: largeStar
            objectName: "LargeStar"
            x: 449.4
            y: 434.4
            width: 1.2
            height: 1.2
            scale: 150

            Script {
                type: "LargeStarView"
                property Animator m_animator: starAnimator
                property Item m_trail: tail
            }

            Animator {
                id: starAnimator
                Clip {
                    name: "Default"
                    trigger: "Default"
                    NumberAnimation { target: dialog; property: "starIn"; to: 0; duration: 1 }
                }
                Clip {
                    name: "Rise"
                    trigger: "Intro0"
                    NumberAnimation { target: dialog; property: "starIn"; from: 0; to: 1; duration: 600; easing.type: Easing.OutBack }
                }
                Clip {
                    name: "Fly"
                    trigger: "Intro1"
                    NumberAnimation { target: dialog; property: "starGlow"; from: 0.4; to: 1; duration: 300 }
                }
                Clip {
                    name: "Land"
                    trigger: "Intro2"
                    NumberAnimation { target: dialog; property: "flash"; from: 0; to: 1; duration: 150 }
                    NumberAnimation { target: dialog; property: "flash"; to: 0; duration: 350 }
                    ClipEvent { handler: "FinishedLargeStarTrail" }
                }
                Clip {
                    name: "Exit"
                    trigger: "Exit"
                    NumberAnimation { target: dialog; property: "starIn"; to: 0; duration: 250 }
                    ClipEvent { handler: "FinishedLargeStarAnimation" }
                }
            }

            // Drawn a hundred times larger and scaled down, so that the star's pixels are not snapped at its tiny size.
            Item {
                x: parent.width / 2 - width / 2
                y: parent.height / 2 - height / 2
                width: 120
                height: 120
                opacity: dialog.starIn
                scale: 0.01 * dialog.starIn

                Picture { anchors.centerIn: parent; width: 300; height: 300; sprite: "fx_glow"; tint: Theme.gold; opacity: 0.5 + 0.4 * dialog.starGlow }
                Picture { anchors.fill: parent; sprite: "icon_star" }
                Picture { anchors.centerIn: parent; width: 400; height: 400; sprite: "fx_sparkle"; tint: Theme.gold; opacity: dialog.flash; scale: 0.5 + dialog.flash }
                Picture { anchors.centerIn: parent; width: 260; height: 260; sprite: "fx_ring"; tint: Theme.gold; opacity: dialog.flash; scale: 0.4 + 1.4 * dialog.flash }
            }
        }
    }

    CloseButton {
        objectName: "Close"
        x: parent.width - width - 40
        y: 40
        onClicked: view.call("OnClose")
    }
}
