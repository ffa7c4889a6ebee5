import QtQuick
import Tindral

// One reward card as it comes out of an opened case, glowing by its rarity. Only the last card of a league case wears
// the league's bonus banner; a limited edition wears a ribbon as well.
Node {
    id: root

    // Driven by the clips.
    property real rise: 1
    property real grow: 0.2
    property real turn: 0
    property real fade: 0
    property real bob: 0
    property real away: 0
    property real flare: 0

    width: 1000
    height: 600

    Script {
        id: view
        type: "LootCardAnimationView"
        property QtObject m_animator: animator
        property QtObject m_zorvenleagueAnimator: bannerAnimator
        property QtObject m_limitedEditionAnimator: ribbonAnimator
        property Item m_coinAmountRewardInfo: amount
        property Item m_cardPlusInfo: count
        property Item m_cardNameInfo: name
        property Item m_cardTypeInfo: kind
        property Item m_frontOuterBorder: art.borderPicture
        property Item m_frontImage: art.cardPicture
        property Item m_newRedTag: newTag
        property Item m_typeProgress: progressGroup
        property Item m_typeCoin: coinGroup
        property Item m_typeStars: stars
        property Item m_rarityVfx: glow
        property Item m_badgeImage: badge
        property Item m_divisionInfo: bonus
        property Item m_divisionHeader: header
    }

    Animator {
        id: animator
        initial: "Waiting"

        Clip {
            name: "Waiting"
            PropertyAction { target: root; property: "fade"; value: 0 }
        }
        Clip {
            name: "Intro"
            trigger: "intro"
            PropertyAction { target: root; property: "away"; value: 0 }
            ClipEvent { handler: "StartAnimationGlobal" }
            ParallelAnimation {
                NumberAnimation { target: root; property: "rise"; from: 1; to: 0; duration: 380; easing.type: Easing.OutBack }
                NumberAnimation { target: root; property: "grow"; from: 0.2; to: 1; duration: 380; easing.type: Easing.OutBack }
                NumberAnimation { target: root; property: "fade"; from: 0; to: 1; duration: 160 }
                NumberAnimation { target: root; property: "flare"; from: 1; to: 0; duration: 600 }
            }
            ClipEvent { handler: "PlayItemCopySFX" }
            PauseAnimation { duration: 120 }
            ClipEvent { handler: "IntroDone" }
        }
        Clip {
            name: "IntroSpecial"
            trigger: "intro_special"
            PropertyAction { target: root; property: "away"; value: 0 }
            ClipEvent { handler: "StartAnimationGlobal" }
            ParallelAnimation {
                NumberAnimation { target: root; property: "rise"; from: 1; to: 0; duration: 460; easing.type: Easing.OutBack }
                NumberAnimation { target: root; property: "grow"; from: 0.2; to: 1.08; duration: 460; easing.type: Easing.OutQuad }
                NumberAnimation { target: root; property: "fade"; from: 0; to: 1; duration: 160 }
            }
            ParallelAnimation {
                NumberAnimation { target: root; property: "turn"; from: 0; to: 360; duration: 520; easing.type: Easing.InOutQuad }
                NumberAnimation { target: root; property: "grow"; from: 1.08; to: 1; duration: 520; easing.type: Easing.OutBack }
                NumberAnimation { target: root; property: "flare"; from: 1; to: 0; duration: 800 }
            }
            PropertyAction { target: root; property: "turn"; value: 0 }
            ClipEvent { handler: "PlayItemCopySFX" }
            ClipEvent { handler: "IntroDone" }
        }
        Clip {
            name: "Idle"
            trigger: "idle"
            SequentialAnimation {
                loops: Animation.Infinite
                NumberAnimation { target: root; property: "bob"; from: 0; to: 1; duration: 1400; easing.type: Easing.InOutSine }
                NumberAnimation { target: root; property: "bob"; from: 1; to: 0; duration: 1400; easing.type: Easing.InOutSine }
            }
        }
        Clip {
            name: "IdleSpecial"
            trigger: "idle_special"
            SequentialAnimation {
                loops: Animation.Infinite
                ParallelAnimation {
                    NumberAnimation { target: root; property: "bob"; from: 0; to: 1; duration: 1100; easing.type: Easing.InOutSine }
                    NumberAnimation { target: root; property: "flare"; from: 0; to: 0.5; duration: 1100 }
                }
                ParallelAnimation {
                    NumberAnimation { target: root; property: "bob"; from: 1; to: 0; duration: 1100; easing.type: Easing.InOutSine }
                    NumberAnimation { target: root; property: "flare"; from: 0.5; to: 0; duration: 1100 }
                }
            }
        }
        Clip {
            name: "Exit"
            trigger: "exit"
            ParallelAnimation {
                NumberAnimation { target: root; property: "away"; from: 0; to: 1; duration: 260; easing.type: Easing.InQuad }
                NumberAnimation { target: root; property: "fade"; to: 0; duration: 260 }
            }
            ClipEvent { handler: "ExitDone" }
        }
        Clip {
            name: "Hide"
            trigger: "hide"
            PropertyAction { target: root; property: "fade"; value: 0 }
        }
    }

    Item {
        id: face

        width: root.width
        height: root.height
        opacity: root.fade
        y: root.rise * 380 - root.bob * 14
        x: root.away * 900
        scale: root.grow
        transform: Rotation { origin.x: face.width / 2; axis { x: 0; y: 1; z: 0 } angle: root.turn }

        // The glow of the card's rarity (1 to 5); rare and above wear rays as well.
        Node {
            id: glow

            property int rarity: 1
            readonly property color tone: Theme.rarityColor(rarity)

            anchors.centerIn: art
            width: 760
            height: 760
            active: false

            Sunburst { anchors.fill: parent; shows: glow.rarity >= 3; tint: glow.tone; opacity: 0.6 }
            Picture { anchors.centerIn: parent; width: 560; height: 680; sprite: "fx_card_glow"; tint: glow.tone; opacity: 0.9 }
        }

        Picture {
            anchors.centerIn: art
            width: 620
            height: 620
            sprite: "fx_glow"
            tint: "white"
            opacity: root.flare
        }

        CardArt {
            id: art
            x: (parent.width - width) / 2
            y: 20
            width: 330
            border: "cue_border_neutral"
        }

        Tag {
            id: newTag
            objectName: "NewTag"
            anchors.right: art.right
            anchors.top: art.top
            anchors.margins: -12
            tone: Theme.red
            term: "GEN_NEW"
            active: false
        }

        Node {
            id: ribbonGroup
            property real shown: 0
            anchors.left: art.left
            anchors.top: art.top
            anchors.leftMargin: -18
            anchors.topMargin: 34
            width: 230
            height: 54
            opacity: shown
            scale: 0.6 + 0.4 * shown

            Animator {
                id: ribbonAnimator
                initial: "Hidden"
                Clip { name: "Hidden"; PropertyAction { target: ribbonGroup; property: "shown"; value: 0 } }
                Clip {
                    name: "Shown"
                    trigger: "intro_limitedEdition"
                    PauseAnimation { duration: 200 }
                    NumberAnimation { target: ribbonGroup; property: "shown"; from: 0; to: 1; duration: 300; easing.type: Easing.OutBack }
                }
                Clip {
                    name: "Gone"
                    trigger: "hide_limitedEdition"
                    NumberAnimation { target: ribbonGroup; property: "shown"; to: 0; duration: 150 }
                }
            }
            Tag { anchors.fill: parent; tone: Theme.purple; term: "GEN_LIMITED_EDITION" }
        }

        Item {
            id: caption
            x: art.x + art.width + 48
            y: art.y + 70
            width: parent.width - x
            height: 300

            Heading { id: name; width: parent.width; height: 58; fontSize: 50; horizontalAlignment: Text.AlignLeft }
            Caption { id: kind; y: 62; width: parent.width; height: 36; font.bold: true; horizontalAlignment: Text.AlignLeft }
            RewardStars { id: stars; y: 106; size: 40 }

            Node {
                id: progressGroup
                y: 156
                width: parent.width
                height: 80
                Heading { id: count; anchors.fill: parent; fontSize: 76; color: Theme.gold; horizontalAlignment: Text.AlignLeft }
            }
            Node {
                id: coinGroup
                y: 110
                width: parent.width
                height: 100
                Heading { id: amount; anchors.fill: parent; fontSize: 92; color: Theme.gold; horizontalAlignment: Text.AlignLeft }
            }
        }

        Node {
            id: banner
            property real shown: 0
            property bool extended: false
            x: art.x - width - 20
            y: art.y + 150
            width: 300
            height: 150
            opacity: shown
            scale: 0.5 + 0.5 * shown

            Animator {
                id: bannerAnimator
                initial: "Hidden"
                Clip { name: "Hidden"; PropertyAction { target: banner; property: "shown"; value: 0 } }
                Clip {
                    name: "Shown"
                    trigger: "intro_zorvenleague"
                    PropertyAction { target: banner; property: "extended"; value: false }
                    PauseAnimation { duration: 260 }
                    NumberAnimation { target: banner; property: "shown"; from: 0; to: 1; duration: 320; easing.type: Easing.OutBack }
                }
                Clip {
                    name: "ShownLong"
                    trigger: "intro_extended_zorvenleague"
                    PropertyAction { target: banner; property: "extended"; value: true }
                    PauseAnimation { duration: 900 }
                    NumberAnimation { target: banner; property: "shown"; from: 0; to: 1; duration: 420; easing.type: Easing.OutBack }
                }
                Clip {
                    name: "Gone"
                    trigger: "hide_zorvenleague"
                    NumberAnimation { target: banner; property: "shown"; to: 0; duration: 150 }
                }
            }

            // The division's header, its sprite set by the card.
            Picture { id: header; width: parent.width; height: 60; y: 90; active: false }

            Picture { id: badge; anchors.horizontalCenter: parent.horizontalCenter; y: -20; width: 110; height: 110; sprite: "badge_1" }
            Heading { id: bonus; y: 90; width: parent.width; height: 60; fontSize: 30 }
        }
    }
}
