import QtQuick
import Tindral

// One room of the carousel. The season templates fill in the properties of the second group.
Node {
    id: card

    // Written by the view.
    property color accent: Theme.outline
    property int wagerCount: 0
    property int wagerIndex: 0
    property bool wagerStill: false

    property bool seasonal: false
    property bool flyer: false
    property Item seasonLogo
    property Item placeholder
    property Item startsIn
    property QtObject flightAnimator
    property QtObject flightEvents

    readonly property alias content: content
    readonly property alias seasonLayer: seasonLayer
    readonly property bool comingSoon: placeholder !== null && placeholder.visible
    readonly property bool locked: play.disabledLook.active && !comingSoon && !(unlock.active && unlock.opened)

    width: 460
    height: 720

    Script {
        id: view

        property Item m_content: content
        property Item m_tutorialPointer: tutorialHand
        property Item m_backdrop: backdrop
        property Item m_title: title
        property Item roomNameInfo: rules
        property Item m_cArcadeBackground: arcade
        property Item m_FTUEEffectsSet: unlock

        property Item entryFeeInfo: wager.fee
        property Item practiceInfoInfo: wager.caption
        property Item m_fontHelper: wager
        property Item m_btnEnabledLeft: wager.less
        property Item m_btnEnabledRight: wager.more
        property Item m_btnDisabledLeft: wager.noLess
        property Item m_btnDisabedRight: wager.noMore
        property Item m_btnEnabledPlay: play.enabledLook
        property Item m_btnDisabedPlay: play.disabledLook
        property Item m_btnStartNowAllowPlay: play.startNowLook
        property Item m_levelContainer: play.levelRequirement
        property Item levelInfo: play.level
        property Item m_divisionContainer: play.divisionRequirement
        property Item m_division_badge: play.badge
        property Item m_divisionName: play.divisionName
        property Item m_gatedWagerWarning: play.warning
        property Item m_gatedWagerView: card

        property Item lootbox: reward
        property Item m_lootCase: reward.shell
        property Item m_lootCover: reward.cover
        property Item m_progress: reward.bar
        property Item m_boost_button: reward.boost
        property Item m_revealNowComponent: reward
        property Item m_clockSet: reward.clockSet
        property Item m_start_now_button: reward.startNow
        property Item m_time_limit_container: reward.clockHolder
        property Item m_topUIClockset: reward.clock
        property Item timeCountInfo: reward.clock.label
        property point m_clockPositionOriginal: reward.clockOverBar
        property point m_clockPositionReveal: reward.clockOverButton

        property bool m_isFlyer: card.flyer
        property Item m_seasonLogo: card.seasonLogo
        property Item m_seasonRoomDummyGroupComponent: card.placeholder
        property list<Item> m_seasonRoomComingSoonGroupList: [heading, reward, wager]
        property Item m_startsIn: card.startsIn
        property QtObject m_seasonRoomAnimator: card.flightAnimator
        property QtObject m_basicAnimationHandler: card.flightEvents

        type: "LocationCardView"
    }

    Script { type: "GatedWagerControllerView" }
    OpacityGroup { interactable: !card.flyer; blocksPointer: !card.flyer }
    LayoutElement {}

    Node {
        id: content

        anchors.fill: parent

        Shadow { drop: 12; opacity: 0.7 }

        Picture {
            id: backdrop
            anchors.fill: parent
            fit: Picture.Stretch
        }

        // Drains the colour from a room that is not open.
        Picture {
            anchors.fill: parent
            fit: Picture.Stretch
            sprite: backdrop.sprite
            greyscale: true
            tint: "#4a62b0"
            opacity: card.locked || card.comingSoon ? 0.5 : 0
            drawn: opacity > 0

            Behavior on opacity {
                enabled: unlock.active
                NumberAnimation { duration: 2 * Theme.slow }
            }
        }

        Rectangle {
            anchors.fill: parent
            radius: Theme.radius
            gradient: Gradient {
                GradientStop { position: 0; color: Qt.alpha(Theme.night, 0.4) }
                GradientStop { position: 0.22; color: Qt.alpha(Theme.night, 0) }
                GradientStop { position: 0.52; color: Qt.alpha(Theme.night, 0) }
                GradientStop { position: 0.66; color: Qt.alpha(Theme.night, 0.45) }
                GradientStop { position: 1; color: Qt.alpha(frame.tone, 0.16) }
            }
        }

        Rectangle {
            id: frame

            readonly property color tone: card.locked ? Theme.lit(Theme.outline, 0.1) : card.accent

            anchors.fill: parent
            anchors.margins: -1
            radius: Theme.radius + 1
            color: "transparent"
            border.color: tone
            border.width: 4

            Rectangle {
                anchors.fill: parent
                anchors.margins: 4
                radius: parent.radius - 4
                color: "transparent"
                border.color: Qt.alpha(Theme.night, 0.45)
                border.width: 2
            }
        }

        // A closed room answers on its picture and its lock as on its plate, with what opens it.
        Pressable {
            id: lockedTap
            objectName: "LockedRoom"
            anchors.fill: parent
            active: card.locked && play.disabledLook.interactable
            sound: Theme.clickSound
            onClicked: view.call("OnClickPassive")
        }

        Node {
            id: heading

            width: parent.width

            Heading {
                id: title
                objectName: "RoomTitle"
                x: Theme.gap
                y: 20
                width: parent.width - 2 * x
                height: 80
                drawn: !card.seasonal
                fontSize: Theme.titleSize
                color: card.locked ? Theme.softText : Theme.text
            }

            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                y: card.seasonal ? 146 : 98
                width: rules.width + 36
                height: 38
                radius: height / 2
                visible: rules.shownText !== ""
                color: Qt.alpha(Theme.night, 0.6)
                border.color: Qt.alpha(frame.tone, 0.7)
                border.width: 2

                Heading {
                    id: rules
                    anchors.centerIn: parent
                    anchors.verticalCenterOffset: 1
                    fontSize: 28
                    font.letterSpacing: 2
                    color: Theme.lit(frame.tone, 0.6)
                    shadow: 0
                }
            }
        }

        Node {
            id: seasonLayer
            anchors.fill: parent
        }

        RoomPadlock {
            objectName: "Padlock"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 206
            visible: card.locked && !unlock.active
            pressed: lockedTap.pressed
        }

        RoomRewardRow {
            id: reward
            y: 384
            width: parent.width
            dimmed: card.locked
            onCaseClicked: view.call("OnClickInfo")
            onBoostClicked: view.call("OnClickBooster")
            onStartNowClicked: view.call("ClickClockSet")
        }

        Node {
            id: arcade

            x: wager.x
            y: 424
            width: wager.width
            height: 84
            active: false

            Picture {
                id: trophy
                width: parent.height
                height: width
                sprite: "icon_trophy"
            }

            Body {
                anchors.fill: parent
                anchors.leftMargin: trophy.width + Theme.smallGap
                horizontalAlignment: Text.AlignLeft
                term: "ROOM_ARCADE_HINT"
                fontSize: 28
                font.weight: Font.Bold
                wrap: true
                autoSize: true
            }
        }

        RoomWagerRow {
            id: wager
            x: 26
            y: 522
            width: parent.width - 2 * x
            count: card.wagerCount
            index: card.wagerIndex
            still: card.wagerStill
            tone: frame.tone
            onLessClicked: view.call("ClickLessPotMoneyActive")
            onMoreClicked: view.call("ClickAddPotMoneyActive")
        }

        RoomPlayButton {
            id: play
            x: wager.x
            y: 604
            width: wager.width
            onPlayClicked: view.call("OnClickActive")
            onLockedClicked: view.call("OnClickPassive")
        }

        TutorialHand {
            id: tutorialHand
            objectName: "TutorialPlayHand"
            x: play.x + play.width / 2 + 60
            y: play.y + play.height / 2
        }

        RoomUnlockEffect {
            id: unlock
            anchors.fill: parent
            active: false
        }
    }
}
