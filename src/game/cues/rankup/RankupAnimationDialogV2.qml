import QtQuick
import Tindral

// The rank-up: the given-up cue burns, a star flies onto the next rank star of the cue that rises, and its
// statistics grow. Closing waits 3 s.
Node {
    id: dialog

    property real backdrop: 0
    property real sacrificeIn: 0
    property real burn: 0
    property real targetIn: 0
    property real detailsIn: 0
    property real flash: 0

    objectName: "RankupAnimationDialogV2"
    anchors.fill: parent
    hit: true

    Script {
        id: view
        type: "RankUpDialogViewV2"
        property Item m_sacrificeCard: sacrifice
        property Item m_targetCard: target
        property Animator m_animationController: animator
        property Item m_starTransition: flight
        property Item m_animationContainer: relayNode
        property Item m_starPointer: pointer
        property Item m_smallStarEffectsContainer: landing
        property Item m_properties: properties
        property Item m_cardLabel: cueName
        property Item m_rarityLabel: rarity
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

    Node {
        id: relayNode
        Script { type: "RankUpAnimationContainerV2" }

        Animator {
            id: animator
            Clip { name: "Default" }
            Clip {
                name: "Anim0"
                trigger: "anim0"
                NumberAnimation { target: dialog; property: "backdrop"; from: 0; to: 1; duration: 300 }
                ClipEvent { handler: "DefaultDone" }
            }
            Clip {
                name: "Anim1"
                trigger: "anim1"
                NumberAnimation { target: dialog; property: "sacrificeIn"; from: 0; to: 1; duration: 500; easing.type: Easing.OutBack }
                ClipEvent { handler: "IntroSacrificeCardDone" }
            }
            Clip {
                name: "Anim2"
                trigger: "anim2"
                NumberAnimation { target: dialog; property: "burn"; from: 0; to: 1; duration: 1100; easing.type: Easing.InQuad }
                ClipEvent { handler: "HideSourceMaskDone" }
            }
            Clip {
                name: "Anim3"
                trigger: "anim3"
                interruptible: false
                ClipEvent { handler: "PrepareTargetCard" }
            }
            Clip {
                name: "Anim4"
                trigger: "anim4"
                NumberAnimation { target: dialog; property: "targetIn"; from: 0; to: 1; duration: 600; easing.type: Easing.OutBack }
                ClipEvent { handler: "IntroTargetCardDone" }
            }
            Clip {
                name: "Anim5"
                trigger: "anim5_hideSmallStar"
                NumberAnimation { target: dialog; property: "flash"; from: 0; to: 1; duration: 180 }
                NumberAnimation { target: dialog; property: "flash"; to: 0; duration: 420 }
                ClipEvent { handler: "HideSmallStarDone" }
            }
            Clip {
                name: "Anim6"
                trigger: "anim6"
                NumberAnimation { target: dialog; property: "detailsIn"; from: 0; to: 1; duration: 500; easing.type: Easing.OutQuad }
                ClipEvent { handler: "IntroDetailsDone" }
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

        Sunburst { anchors.centerIn: target; width: 1100; height: 1100; tint: Qt.alpha(Theme.gold, 0.35); opacity: dialog.targetIn }

        Node {
            id: sacrifice
            objectName: "SacrificedCard"
            x: 260
            y: 250
            width: 300
            height: 470
            opacity: dialog.sacrificeIn * (1 - dialog.burn)
            scale: 0.8 + 0.2 * dialog.sacrificeIn

            Script {
                type: "RankupSacrificeCueCard"
                property Item m_border: sacrificeArt.borderPicture
                property Item m_cueCardImage: sacrificeArt.cardPicture
                property Item m_starView: sacrificeStars
                property Item m_cardLevel: sacrificeLevel
            }

            CardArt { id: sacrificeArt; width: 300 }
            CueStars { id: sacrificeStars; anchors.horizontalCenter: parent.horizontalCenter; y: 338; size: 40 }
            Surface {
                x: -10
                y: -10
                width: 76
                height: 76
                radius: 38
                raised: false
                border.color: Theme.gold
                border.width: 4
                Heading { id: sacrificeLevel; objectName: "Level"; anchors.fill: parent; anchors.topMargin: 5; fontSize: 50 }
            }
        }

        Node {
            anchors.centerIn: sacrifice
            width: 300
            height: 400

            Particles {
                sprite: "fx_flame"
                colors: [Theme.amber, Theme.gold, Theme.red]
                emitting: dialog.burn > 0 && dialog.burn < 1
                rate: 60
                lifetime: 0.9
                size: 60
                speed: 220
                direction: 90
                spread: 70
                endScale: 0.2
            }
        }

        HomeCueCard {
            id: target
            objectName: "TargetCard"
            x: 860
            y: 230
            forRankUp: true
            interactable: false
            opacity: dialog.targetIn
            scale: 0.6 + 0.4 * dialog.targetIn
        }

        Column {
            x: 1260
            y: 250
            width: 620
            spacing: 6
            opacity: dialog.detailsIn

            Heading { id: cueName; objectName: "CueName"; width: parent.width; height: 70; fontSize: 64; horizontalAlignment: Text.AlignLeft }
            Body { id: rarity; objectName: "Rarity"; width: parent.width; height: 44; fontSize: 34; font.weight: Font.Black; horizontalAlignment: Text.AlignLeft }

            Node {
                id: properties
                width: parent.width
                height: 340

                Script {
                    type: "PropertiesDetailsView"
                    property Item m_powerProperty: power
                    property Item m_spinProperty: spin
                    property Item m_guidelineProperty: guideline
                    property Item m_timeProperty: time
                    property Item m_precisionProperty: precision
                }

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

        Node { id: transfer; x: 410; y: 480; width: 2; height: 2 }
        Node { id: pointer; objectName: "StarPointer"; x: 1010; y: 580; width: 2; height: 2 }

        Node {
            id: flight
            anchors.fill: parent
            active: false

            Script {
                type: "RankUpStarTransition"
                property Item largeStarObject: largeStar
                property Item largeStarObjectCover: starCover
                property Item transferPoint: transfer
            }

            Node {
                id: largeStar
                objectName: "LargeStar"
                x: 409
                y: 479
                width: 2
                height: 2
                scale: 90

                Picture { anchors.centerIn: parent; width: 3; height: 3; sprite: "fx_glow"; tint: Theme.gold; opacity: 0.8 }
                Picture { anchors.fill: parent; sprite: "icon_star" }
            }

            Node {
                id: starCover
                width: 2
                height: 2
                scale: 25
                active: false

                Picture { anchors.fill: parent; sprite: "icon_star" }
            }
        }

        Node {
            id: landing
            anchors.centerIn: pointer
            width: 300
            height: 300
            active: false

            Picture { anchors.fill: parent; sprite: "fx_sparkle"; tint: Theme.gold; opacity: dialog.flash; scale: 0.6 + dialog.flash }
            Picture { anchors.centerIn: parent; width: 200; height: 200; sprite: "fx_ring"; tint: Theme.gold; opacity: dialog.flash; scale: 0.4 + 1.2 * dialog.flash }
        }
    }

    CloseButton {
        objectName: "Close"
        x: parent.width - width - 40
        y: 40
        onClicked: view.call("OnClose")
    }
}
