import QtQuick
import Tindral

// The stage of the league status dialogs: a heading by division, the badge with the player's avatar, the prize, a glow
// behind the badge, the arrow of a promotion and the body text, each with the clips that its sequence plays. A tap
// closes once the sequence has ended; the close button at any time.
Node {
    id: stage

    readonly property alias headerGroup: header
    readonly property alias headerAnimator: headerAnimator
    readonly property alias badgeGroup: badge
    readonly property alias badgeAnimator: badgeAnimator
    readonly property alias caseGroup: prize
    readonly property alias caseAnimator: prizeAnimator
    readonly property alias backHeaderGroup: back
    readonly property alias backHeaderAnimator: backAnimator
    readonly property alias arrowGroup: arrow
    readonly property alias arrowAnimator: arrowAnimator
    readonly property alias bodyGroup: body
    readonly property alias bodyAnimator: bodyAnimator
    readonly property alias continueGroup: continueGroup
    readonly property alias titleLabel: title
    readonly property alias divisionLabel: divisionName
    readonly property alias rewardLabel: reward
    readonly property alias badgePicture: badgePicture
    readonly property alias avatar: avatar
    readonly property var headings: [head1, head2, head3, head4, head5, head6, head7]
    readonly property var backHeadings: [glow1, glow2, glow3, glow4, glow5, glow6, glow7]

    signal tapped
    signal closed

    anchors.fill: parent
    hit: true

    Rectangle { anchors.fill: parent; color: Theme.dimmer }
    // The body text stands at the foot of the screen, where the home screen keeps its navigation bar: the foot is shaded
    // solid so that the text never sits over the bar's tabs.
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 260
        gradient: Gradient {
            GradientStop { position: 0; color: "transparent" }
            GradientStop { position: 0.4; color: Theme.night }
        }
    }
    Pressable { objectName: "TapHere"; anchors.fill: parent; onClicked: stage.tapped() }

    // Laid out for a screen 1080 high, and kept together in the middle of a taller one.
    Item {
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width
        height: Math.min(parent.height, 1080)

        // The glow of the division behind the badge, and the rays.
        Node {
            id: back
            objectName: "BackHeader"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 250
            width: 900
            height: 600
            opacity: 0

            Script { type: "BasicAnimationHandler" }
            Animator {
                id: backAnimator
                Clip {
                    name: "BackIntro"
                    trigger: "back_badge_intro"
                    NumberAnimation { target: back; property: "opacity"; from: 0; to: 1; duration: Theme.slow }
                    ClipEvent { handler: "CallCustom"; value: 1 }
                    NumberAnimation { target: back; property: "scale"; from: 0.9; to: 1; duration: Theme.normal }
                    ClipEvent { handler: "DoneAnimation" }
                }
            }
            Sunburst { anchors.centerIn: parent; width: 900; height: 900; opacity: 0.55 }
            Picture { id: glow1; anchors.centerIn: parent; width: 720; height: 480; sprite: "division_background_1"; active: false }
            Picture { id: glow2; anchors.centerIn: parent; width: 720; height: 480; sprite: "division_background_2"; active: false }
            Picture { id: glow3; anchors.centerIn: parent; width: 720; height: 480; sprite: "division_background_3"; active: false }
            Picture { id: glow4; anchors.centerIn: parent; width: 720; height: 480; sprite: "division_background_4"; active: false }
            Picture { id: glow5; anchors.centerIn: parent; width: 720; height: 480; sprite: "division_background_5"; active: false }
            Picture { id: glow6; anchors.centerIn: parent; width: 720; height: 480; sprite: "division_background_6"; active: false }
            Picture { id: glow7; anchors.centerIn: parent; width: 720; height: 480; sprite: "division_background_9"; active: false }
        }

        Node {
            id: header
            objectName: "Header"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 60
            width: 1100
            height: 180
            opacity: 0

            Script { type: "BasicAnimationHandler" }
            Animator {
                id: headerAnimator
                Clip {
                    name: "HeaderIntro"
                    trigger: "header_promotion_md_intro"
                    ParallelAnimation {
                        NumberAnimation { target: header; property: "opacity"; from: 0; to: 1; duration: Theme.normal }
                        NumberAnimation { target: header; property: "scale"; from: 1.4; to: 1; duration: Theme.slow; easing.type: Easing.OutBack }
                    }
                    ClipEvent { handler: "DoneAnimation" }
                }
                Clip {
                    name: "HeaderUp"
                    trigger: "header_promotion_md_goup"
                    NumberAnimation { target: header; property: "y"; to: 30; duration: Theme.normal; easing.type: Easing.OutCubic }
                    ClipEvent { handler: "CallCustom"; value: 1 }
                    PauseAnimation { duration: Theme.normal }
                    ClipEvent { handler: "CallCustom"; value: 2 }
                }
            }
            Picture { id: head1; anchors.centerIn: parent; width: 900; height: 175; sprite: "division_header_1"; active: false }
            Picture { id: head2; anchors.centerIn: parent; width: 900; height: 175; sprite: "division_header_2"; active: false }
            Picture { id: head3; anchors.centerIn: parent; width: 900; height: 175; sprite: "division_header_3"; active: false }
            Picture { id: head4; anchors.centerIn: parent; width: 900; height: 175; sprite: "division_header_4"; active: false }
            Picture { id: head5; anchors.centerIn: parent; width: 900; height: 175; sprite: "division_header_5"; active: false }
            Picture { id: head6; anchors.centerIn: parent; width: 900; height: 175; sprite: "division_header_6"; active: false }
            Picture { id: head7; anchors.centerIn: parent; width: 900; height: 175; sprite: "division_header_9"; active: false }
            Heading {
                id: title
                objectName: "Title"
                anchors.centerIn: parent
                width: 700
                height: 96
                fontSize: 76
                term: "LEAGUE_STATUS_TITLE"
            }
        }

        Node {
            id: badge
            objectName: "Badge"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 330
            width: 420
            height: 470
            scale: 0

            Script { type: "BasicAnimationHandler" }
            Animator {
                id: badgeAnimator
                Clip {
                    name: "BadgeIntro"
                    trigger: "pmd_badge_intro"
                    NumberAnimation { target: badge; property: "scale"; from: 0; to: 1; duration: Theme.slow; easing.type: Easing.OutBack }
                    ClipEvent { handler: "DoneAnimation" }
                }
                Clip {
                    name: "BadgeUp"
                    trigger: "pmd_badge_intro_goup"
                    NumberAnimation { target: badge; property: "y"; to: 270; duration: Theme.normal; easing.type: Easing.OutCubic }
                }
            }
            Picture { id: badgePicture; anchors.horizontalCenter: parent.horizontalCenter; width: 340; height: 340; sprite: "badge_1" }
            Heading {
                id: divisionName
                objectName: "Division"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 350
                width: 520
                height: 80
                fontSize: 64
                color: Theme.gold
            }
        }

        DynamicAvatar {
            id: avatar
            objectName: "Avatar"
            x: stage.width / 2 - 560
            y: 440
            size: 220
        }

        Node {
            id: arrow
            objectName: "Arrow"
            x: stage.width / 2 + 330
            y: 360
            width: 200
            height: 300
            opacity: 0

            Script { type: "BasicAnimationHandler" }
            Animator {
                id: arrowAnimator
                Clip {
                    name: "ArrowIntro"
                    trigger: "intro_large_arrow"
                    ParallelAnimation {
                        NumberAnimation { target: arrow; property: "opacity"; from: 0; to: 1; duration: Theme.normal }
                        NumberAnimation { target: arrowColumn; property: "y"; from: 120; to: 0; duration: Theme.slow; easing.type: Easing.OutBack }
                    }
                    ClipEvent { handler: "DoneAnimation" }
                }
            }
            Column {
                id: arrowColumn
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: -60
                Repeater {
                    model: 3
                    Glyph { name: "back"; size: 180; rotation: 90; tint: Theme.positive; opacity: 1 - index * 0.28 }
                }
            }
        }

        Node {
            id: prize
            objectName: "Prize"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 790
            width: 640
            height: 120
            opacity: 0

            Script { type: "BasicAnimationHandler" }
            Animator {
                id: prizeAnimator
                Clip {
                    name: "PrizeIntro"
                    trigger: "case_intro"
                    ParallelAnimation {
                        NumberAnimation { target: prize; property: "opacity"; from: 0; to: 1; duration: Theme.normal }
                        NumberAnimation { target: prize; property: "scale"; from: 0.6; to: 1; duration: Theme.slow; easing.type: Easing.OutBack }
                    }
                    ClipEvent { handler: "DoneAnimation" }
                }
            }
            Well { anchors.fill: parent; radius: height / 2 }
            Body {
                x: 30
                width: 280
                height: parent.height
                horizontalAlignment: Text.AlignLeft
                color: Theme.quietText
                term: "MSG_PROMOTION_PRIZE"
            }
            Heading {
                id: reward
                objectName: "Reward"
                x: 300
                width: 310
                height: parent.height
                fontSize: 64
                color: Theme.gold
                term: "LEAGUE_STATUS_PRIZE_COLLECTED"
            }
        }

        Node {
            id: body
            objectName: "Body"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 50
            width: 1300
            height: 110
            opacity: 0

            property int line: 0

            Script { type: "BasicAnimationHandler" }
            Animator {
                id: bodyAnimator
                Clip {
                    name: "BodyPrize"
                    trigger: "pmd_bodytext_intro"
                    PropertyAction { target: body; property: "line"; value: 0 }
                    NumberAnimation { target: body; property: "opacity"; from: 0; to: 1; duration: Theme.slow }
                    ClipEvent { handler: "DoneAnimation" }
                }
                Clip {
                    name: "BodyNoPrize"
                    trigger: "pmd_bodytext_noprize_intro"
                    PropertyAction { target: body; property: "line"; value: 1 }
                    NumberAnimation { target: body; property: "opacity"; from: 0; to: 1; duration: Theme.slow }
                    ClipEvent { handler: "DoneAnimation" }
                }
                Clip {
                    name: "BodyNoMovement"
                    trigger: "pmd_bodytext_nomovement_intro"
                    PropertyAction { target: body; property: "line"; value: 2 }
                    NumberAnimation { target: body; property: "opacity"; from: 0; to: 1; duration: Theme.slow }
                    ClipEvent { handler: "DoneAnimation" }
                }
            }
            Body { anchors.fill: parent; wrap: true; shows: body.line === 0; term: "LEAGUE_STATUS_BODY_PRIZE" }
            Body { anchors.fill: parent; wrap: true; shows: body.line === 1; term: "LEAGUE_STATUS_BODY_NOPRIZE" }
            Body { anchors.fill: parent; wrap: true; shows: body.line === 2; term: "LEAGUE_STATUS_BODY_NOMOVEMENT" }
            Caption {
                anchors.horizontalCenter: parent.horizontalCenter
                y: parent.height
                width: parent.width
                height: 40
                color: Theme.quietText
                term: "LEAGUE_TAP_TO_CONTINUE"
            }
        }
    }

    Node { id: continueGroup; active: false }

    CloseButton {
        x: stage.width - width - 40
        y: 40
        onClicked: stage.closed()
    }
}
