import QtQuick
import Tindral

// A promotion with a cue case as its prize: the heading, the badge that rises and opens its banner, the case, and the
// claim that opens it. The close button claims too, at any point, so that no prize is lost.
Node {
    id: stage
    objectName: "ZorvenleaguePlayerPromotionDialog"

    readonly property var rarityColours: ["#32eb00", "#5dc8ff", "#a650ff", "#e00f76", "#fedb00"]

    anchors.fill: parent
    hit: true

    Script {
        id: view
        type: "ZorvenleaguePlayerPromotionDialogView"
        property list<Item> m_glows: [glow1, glow2, glow3, glow4, glow5]
        property list<Item> m_cases: [case1, case2, case3, case4, case5]
        property list<Item> m_covers: [art1.coverPicture, art2.coverPicture, art3.coverPicture, art4.coverPicture, art5.coverPicture]
        property Animator m_animHeading: headerAnimator
        property Animator m_animBadge: badgeAnimator
        property Animator m_animClaim: claimAnimator
        property Animator m_animCase: caseAnimator
        property Item m_animHeadingHandler: header
        property Item m_animBadgeHandler: badge
        property Item m_animClaimHandler: claimGroup
        property Item m_animCaseHandler: caseGroup
        property Item m_badgeImage: badgePicture
        property Item m_animBadgeImage: badgeShine
        property Item m_divisionInfo: divisionName
        property Item m_headerGo: header
        property Item m_caseGo: caseGroup
        property Item m_badgeGo: badge
        property Item m_claimGo: claimGroup
        property list<Item> m_headerBgList: [head1, head2, head3, head4, head5, head6, head7]
        property Item m_dynamicAvatarView: avatar
    }

    Rectangle { anchors.fill: parent; color: Theme.dimmer }

    // Laid out for a screen 1080 high, and kept together in the middle of a taller one.
    Item {
        anchors.verticalCenter: parent.verticalCenter
        width: parent.width
        height: Math.min(parent.height, 1080)

        Node {
            id: header
            objectName: "Header"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 40
            width: 1100
            height: 180
            opacity: 0

            Script { type: "BasicAnimationHandler" }
            Animator {
                id: headerAnimator
                Clip {
                    name: "HeaderIntro"
                    trigger: "header_promotion_intro"
                    ParallelAnimation {
                        NumberAnimation { target: header; property: "opacity"; from: 0; to: 1; duration: Theme.normal }
                        NumberAnimation { target: header; property: "scale"; from: 1.4; to: 1; duration: Theme.slow; easing.type: Easing.OutBack }
                    }
                    ClipEvent { handler: "DoneAnimation" }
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
                anchors.centerIn: parent
                width: 700
                height: 96
                fontSize: 76
                term: "MSG_PROMOTION_YOU_HAVE_BEEN_PROMOTED"
            }
        }

        Node {
            id: badge
            objectName: "Badge"
            x: stage.width / 2 - 620
            y: 300
            width: 520
            height: 560
            scale: 0

            Script { type: "BasicAnimationHandler" }
            Animator {
                id: badgeAnimator
                Clip {
                    name: "BadgeIntro"
                    trigger: "badge_intro"
                    NumberAnimation { target: badge; property: "scale"; from: 0; to: 1; duration: Theme.slow; easing.type: Easing.OutBack }
                    ClipEvent { handler: "DoneAnimation" }
                }
                Clip {
                    name: "BadgeUp"
                    trigger: "badge_goup"
                    NumberAnimation { target: badge; property: "y"; to: 250; duration: Theme.normal; easing.type: Easing.OutCubic }
                    ClipEvent { handler: "CallCustom"; value: 1 }
                }
                Clip {
                    name: "BannerOpen"
                    trigger: "badge_open_banner"
                    ParallelAnimation {
                        NumberAnimation { target: banner; property: "opacity"; from: 0; to: 1; duration: Theme.normal }
                        NumberAnimation { target: banner; property: "width"; from: 120; to: 500; duration: Theme.slow; easing.type: Easing.OutBack }
                        NumberAnimation { target: badgeShine; property: "opacity"; from: 0.9; to: 0; duration: Theme.slow }
                    }
                    ClipEvent { handler: "CallCustom"; value: 1 }
                }
            }
            Sunburst { anchors.centerIn: badgePicture; width: 620; height: 620; opacity: 0.5 }
            Picture { id: badgePicture; anchors.horizontalCenter: parent.horizontalCenter; width: 340; height: 340; sprite: "badge_1" }
            Picture { id: badgeShine; anchors.fill: badgePicture; sprite: "badge_1"; tint: "#fff6c8"; opacity: 0.9 }
            DynamicAvatar { id: avatar; objectName: "Avatar"; x: -30; y: 170; size: 150 }
            Item {
                id: banner
                anchors.horizontalCenter: parent.horizontalCenter
                y: 360
                width: 120
                height: 96
                opacity: 0
                Rectangle {
                    anchors.fill: parent
                    radius: 20
                    gradient: Gradient {
                        GradientStop { position: 0; color: "#c7362f" }
                        GradientStop { position: 1; color: "#7a1a1e" }
                    }
                    border.color: Theme.gold
                    border.width: 4
                }
                Heading { id: divisionName; objectName: "Division"; anchors.fill: parent; anchors.margins: 8; fontSize: 56 }
            }
        }

        Node {
            id: caseGroup
            objectName: "Case"
            x: stage.width / 2 + 40
            y: 260
            width: 600
            height: 560
            opacity: 0

            Script { type: "BasicAnimationHandler" }
            Animator {
                id: caseAnimator
                Clip {
                    name: "CaseIntro"
                    trigger: "case_intro"
                    ParallelAnimation {
                        NumberAnimation { target: caseGroup; property: "opacity"; from: 0; to: 1; duration: Theme.normal }
                        NumberAnimation { target: caseGroup; property: "scale"; from: 0.3; to: 1; duration: Theme.slow; easing.type: Easing.OutBack }
                    }
                    ClipEvent { handler: "DoneAnimation" }
                }
            }
            Item {
                anchors.fill: parent
                Node {
                    id: case1
                    anchors.fill: parent
                    active: false
                    Picture { id: glow1; anchors.centerIn: parent; width: 760; height: 760; sprite: "fx_glow"; tint: stage.rarityColours[0]; active: false }
                    CaseArt { id: art1; anchors.centerIn: parent; width: 440; shell: "case_1" }
                }
                Node {
                    id: case2
                    anchors.fill: parent
                    active: false
                    Picture { id: glow2; anchors.centerIn: parent; width: 760; height: 760; sprite: "fx_glow"; tint: stage.rarityColours[1]; active: false }
                    CaseArt { id: art2; anchors.centerIn: parent; width: 440; shell: "case_2" }
                }
                Node {
                    id: case3
                    anchors.fill: parent
                    active: false
                    Picture { id: glow3; anchors.centerIn: parent; width: 760; height: 760; sprite: "fx_glow"; tint: stage.rarityColours[2]; active: false }
                    CaseArt { id: art3; anchors.centerIn: parent; width: 440; shell: "case_3" }
                }
                Node {
                    id: case4
                    anchors.fill: parent
                    active: false
                    Picture { id: glow4; anchors.centerIn: parent; width: 760; height: 760; sprite: "fx_glow"; tint: stage.rarityColours[3]; active: false }
                    CaseArt { id: art4; anchors.centerIn: parent; width: 440; shell: "case_4" }
                }
                Node {
                    id: case5
                    anchors.fill: parent
                    active: false
                    Picture { id: glow5; anchors.centerIn: parent; width: 760; height: 760; sprite: "fx_glow"; tint: stage.rarityColours[4]; active: false }
                    CaseArt { id: art5; anchors.centerIn: parent; width: 440; shell: "case_5" }
                }
            }
        }

        Node {
            id: claimGroup
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 70
            width: 480
            height: Theme.buttonHeight
            opacity: 0

            Script { type: "BasicAnimationHandler" }
            Animator {
                id: claimAnimator
                Clip {
                    name: "ClaimIntro"
                    trigger: "claimIntro"
                    ParallelAnimation {
                        NumberAnimation { target: claimGroup; property: "opacity"; from: 0; to: 1; duration: Theme.normal }
                        NumberAnimation { target: claimGroup; property: "scale"; from: 0.5; to: 1; duration: Theme.normal; easing.type: Easing.OutBack }
                    }
                    ClipEvent { handler: "CallCustom"; value: 1 }
                }
            }
            PrimaryButton {
                objectName: "Claim"
                anchors.fill: parent
                term: "DAILYREW_CLAIM"
                icon: "icon_gift"
                onClicked: view.call("ClickedClaim")
            }
        }
    }

    CloseButton {
        x: stage.width - width - 40
        y: 40
        onClicked: view.call("ClickedClose")
    }
}
