import QtQuick
import Tindral

// The cue case of an opening. It drops in, idles with a shimmer until tapped, bursts open and shakes out the cards.
// The opening dialogs lay the body of the case's rarity into `bodies`; without one it shows its own `shell`.
Node {
    id: root

    default property alias bodies: bodyLayer.data
    property string shell: "case_free"
    property string cover: "cover_9"
    property bool hasBody: false
    // The animator's start, for a dialog that never calls Show.
    property string initialClip: "Hidden"
    // Driven by the clips.
    property real opened: 0
    property real drop: 0
    property real squash: 1
    property real tilt: 0
    property real flash: 0
    property real shimmer: 0

    readonly property alias view: view

    width: 640
    height: 560

    Script {
        id: view
        type: "LootCaseAnimationView"
        property QtObject m_animator: animator
        property Item m_frontImageClosed: closedCover
        property Item m_frontImageOpen: openCover
    }

    Animator {
        id: animator
        initial: root.initialClip

        Clip {
            name: "Hidden"
            PropertyAction { target: root; property: "drop"; value: 1 }
            PropertyAction { target: root; property: "opened"; value: 0 }
        }
        Clip {
            name: "Intro"
            trigger: "intro"
            PropertyAction { target: root; property: "opened"; value: 0 }
            PropertyAction { target: root; property: "drop"; value: 1 }
            NumberAnimation { target: root; property: "drop"; from: 1; to: 0; duration: 420; easing.type: Easing.InQuad }
            NumberAnimation { target: root; property: "squash"; from: 0.82; to: 1; duration: 360; easing.type: Easing.OutElastic }
            ClipEvent { handler: "IntroPhase1Done" }
        }
        Clip {
            name: "IntroIdle"
            trigger: "introidle"
            SequentialAnimation {
                loops: Animation.Infinite
                NumberAnimation { target: root; property: "shimmer"; from: 0; to: 1; duration: 900; easing.type: Easing.InOutSine }
                NumberAnimation { target: root; property: "shimmer"; from: 1; to: 0; duration: 900; easing.type: Easing.InOutSine }
            }
        }
        Clip {
            name: "Opening"
            trigger: "introopenning"
            PropertyAction { target: root; property: "shimmer"; value: 0 }
            ClipEvent { handler: "PlayCaseOpening1SFX" }
            NumberAnimation { target: root; property: "tilt"; from: 0; to: 6; duration: 70 }
            NumberAnimation { target: root; property: "tilt"; from: 6; to: -6; duration: 110 }
            NumberAnimation { target: root; property: "tilt"; from: -6; to: 0; duration: 70 }
            NumberAnimation { target: root; property: "squash"; from: 1; to: 0.9; duration: 140; easing.type: Easing.OutQuad }
            ClipEvent { handler: "PlayCaseOpening2SFX" }
            ParallelAnimation {
                NumberAnimation { target: root; property: "squash"; from: 0.9; to: 1; duration: 320; easing.type: Easing.OutBack }
                NumberAnimation { target: root; property: "opened"; from: 0; to: 1; duration: 220; easing.type: Easing.OutQuad }
                NumberAnimation { target: root; property: "flash"; from: 1; to: 0; duration: 700; easing.type: Easing.OutQuad }
            }
            ClipEvent { handler: "ReleaseReward" }
            PauseAnimation { duration: 480 }
            ClipEvent { handler: "IntroPhase2Done" }
            ClipEvent { handler: "IntroDone" }
        }
        Clip {
            name: "Shake"
            trigger: "shake"
            PropertyAction { target: root; property: "opened"; value: 1 }
            ClipEvent { handler: "PlayShimmerSFX" }
            NumberAnimation { target: root; property: "tilt"; from: 0; to: -5; duration: 60 }
            NumberAnimation { target: root; property: "tilt"; from: -5; to: 5; duration: 100 }
            NumberAnimation { target: root; property: "tilt"; from: 5; to: 0; duration: 60 }
            ParallelAnimation {
                NumberAnimation { target: root; property: "flash"; from: 0.7; to: 0; duration: 500 }
                NumberAnimation { target: root; property: "squash"; from: 0.94; to: 1; duration: 260; easing.type: Easing.OutBack }
            }
            ClipEvent { handler: "ReleaseReward" }
        }
        Clip { name: "Hide"; trigger: "hide" }
        Clip {
            name: "Exit"
            trigger: "exit"
            NumberAnimation { target: root; property: "drop"; from: 0; to: -1; duration: 300; easing.type: Easing.InBack }
            ClipEvent { handler: "ExitDone" }
        }
    }

    // Everything moves together.
    Item {
        id: body

        width: root.width
        height: root.height
        y: -root.drop * 900
        rotation: root.tilt
        transform: Scale { origin.x: body.width / 2; origin.y: body.height; xScale: 2 - root.squash; yScale: root.squash }

        Sunburst {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: -40
            width: 900
            height: 900
            tint: Theme.lit(Theme.gold, 0.4)
            opacity: 0.35 + 0.4 * root.opened
        }
        Picture {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: -60
            width: 760
            height: 760
            sprite: "fx_glow"
            tint: Theme.gold
            opacity: root.flash
        }

        Item {
            id: ownLook
            anchors.fill: parent
            visible: !root.hasBody

            Picture { anchors.fill: parent; sprite: root.shell + "_back"; opacity: root.opened }
            Picture { anchors.fill: parent; sprite: root.shell; opacity: 1 - root.opened }
            Picture { anchors.fill: parent; sprite: root.shell + "_front"; opacity: root.opened }
            Picture { id: closedCover; anchors.fill: parent; sprite: root.cover; opacity: 1 - root.opened }
            Picture { id: openCover; anchors.fill: parent; sprite: root.cover; opacity: root.opened }
        }
        Item {
            id: bodyLayer
            anchors.fill: parent
        }
        // The shimmer: a soft light that sweeps across the closed case, kept to its body so that it never shows
        // beside it.
        Item {
            x: parent.width * 0.085
            y: parent.height * 0.24
            width: parent.width * 0.83
            height: parent.height * 0.69
            clip: true
            visible: root.shimmer > 0

            Picture {
                x: -width + root.shimmer * (parent.width + width)
                y: -parent.height * 0.1
                width: 160
                height: parent.height * 1.2
                rotation: 14
                sprite: "fx_shine"
                tint: "white"
                opacity: 0.35
            }
        }
    }
}
