import QtQuick
import Tindral

// A room's cue case: its picture and name, what it holds, the room's progress towards it and when it comes, with a gem
// price for not waiting and the way into the room.
DialogFrame {
    id: frame

    panelWidth: 1500
    panelHeight: 800
    accent: Theme.blue
    titled: false
    onCloseClicked: view.call("OnClose")

    Script {
        id: view

        property Item m_lootNameInfo: title
        property Item m_lootSubTypeInfo: subtitle
        property Item m_timerDisplayInfo: timerText
        property Item m_miniPopupMessageInfo: bubbleText
        property Item m_buyAmountButtonLabel: buy.label
        property Item m_cardValueInfo: cardValue
        property Item m_progressGroup: progress
        property Item m_shouldBeProgressDarkGreenBar: darkBar
        property Item m_currentProgressLightGreenBar: lightBar
        property Item barOuterShine: shine
        property Item m_progressCountInfo: percent
        property list<Item> m_rewards: [slot0, slot1, slot2, slot3]
        property list<Item> m_lootBoxes: [box1, box2, box3, box4, box5]
        property list<Item> m_lootBoxCovers: [cover1, cover2, cover3, cover4, cover5]
        property list<Item> m_lootBoxGlows: [glow1, glow2, glow3, glow4, glow5]
        property Item m_cardLiteView: guaranteed
        property Item m_cardImage: card.cardPicture
        property Item m_cardBorder: card.borderPicture
        property Item m_miniPopupMessage: bubble
        property Item m_clockSet: clock
        property Item m_buyBtnWithCoin: buy
        property Item m_buyBtnOrdinary: ordinary
        property Item m_goldEffectsContainer: goldEffects
        property Animator m_rewardAnimator: rewardAnimator
        property Item m_vfxLegendary: vfxLegendary
        property Item m_vfxUncommon: vfxUncommon
        property Item m_vfxEpic: vfxEpic
        property Item m_vfxRare: vfxRare

        type: "LootDetailsDialogViewV2"
    }

    Node {
        id: layout
        anchors.fill: parent

        Item {
            id: left
            width: 600
            height: parent.height

            Node {
                id: goldEffects
                anchors.centerIn: caseArt
                width: 600
                height: 600
                active: false
                Sunburst { anchors.fill: parent; opacity: 0.45 }
            }
            Picture { id: glow1; anchors.centerIn: caseArt; width: 640; height: 640; sprite: "fx_glow"; tint: "#32eb00"; active: false }
            Picture { id: glow2; anchors.centerIn: caseArt; width: 640; height: 640; sprite: "fx_glow"; tint: "#5dc8ff"; active: false }
            Picture { id: glow3; anchors.centerIn: caseArt; width: 640; height: 640; sprite: "fx_glow"; tint: "#a650ff"; active: false }
            Picture { id: glow4; anchors.centerIn: caseArt; width: 640; height: 640; sprite: "fx_glow"; tint: "#e00f76"; active: false }
            Picture { id: glow5; anchors.centerIn: caseArt; width: 640; height: 640; sprite: "fx_glow"; tint: "#fedb00"; active: false }
            Item {
                id: caseArt
                anchors.horizontalCenter: parent.horizontalCenter
                y: 150
                width: 480
                height: 420
                Picture { id: box1; anchors.fill: parent; sprite: "case_1"; active: false }
                Picture { id: box2; anchors.fill: parent; sprite: "case_2"; active: false }
                Picture { id: box3; anchors.fill: parent; sprite: "case_3"; active: false }
                Picture { id: box4; anchors.fill: parent; sprite: "case_4"; active: false }
                Picture { id: box5; anchors.fill: parent; sprite: "case_5"; active: false }
                Picture { id: cover1; anchors.fill: parent; active: false }
                Picture { id: cover2; anchors.fill: parent; active: false }
                Picture { id: cover3; anchors.fill: parent; active: false }
                Picture { id: cover4; anchors.fill: parent; active: false }
                Picture { id: cover5; anchors.fill: parent; active: false }
            }
            Heading { id: title; objectName: "CaseTitle"; anchors.horizontalCenter: parent.horizontalCenter; y: 0; width: 580; height: 80; fontSize: 64 }
            Caption { id: subtitle; objectName: "CaseSubtitle"; anchors.horizontalCenter: parent.horizontalCenter; y: 80; width: 580; height: 44; color: Theme.quietText }
            IconButton {
                objectName: "Info"
                x: caseArt.x + caseArt.width - 40
                y: caseArt.y
                glyph: "info"
                round: true
                onClicked: view.call("OnToggleMiniPopup")
            }
        }

        Item {
            id: right
            x: 640
            width: parent.width - 640
            height: parent.height

            Item {
                id: slots

                // Four slots leave room for a guaranteed card on their right.
                readonly property real slotWidth: 136
                readonly property real pitch: 148
                readonly property int shown: (slot0.active ? 1 : 0) + (slot1.active ? 1 : 0) + (slot2.active ? 1 : 0) + (slot3.active ? 1 : 0)

                y: 60
                width: parent.width
                height: 200
            Node {
                id: slot0
                objectName: "Reward0"
                width: slots.slotWidth
                height: 200
                x: 0 * slots.pitch
                active: false

                Script {
                    type: "RewardComponent"
                    property Item m_icon: icon0
                    property Item m_valueInfo: value0
                }
                Well { anchors.fill: parent }
                Picture { id: icon0; anchors.horizontalCenter: parent.horizontalCenter; y: 16; width: 112; height: 112 }
                Heading { id: value0; objectName: "Value"; anchors.horizontalCenter: parent.horizontalCenter; y: 138; width: parent.width - 12; height: 52; fontSize: 42 }
            }
            Node {
                id: slot1
                objectName: "Reward1"
                width: slots.slotWidth
                height: 200
                x: 1 * slots.pitch
                active: false

                Script {
                    type: "RewardComponent"
                    property Item m_icon: icon1
                    property Item m_valueInfo: value1
                }
                Well { anchors.fill: parent }
                Picture { id: icon1; anchors.horizontalCenter: parent.horizontalCenter; y: 16; width: 112; height: 112 }
                Heading { id: value1; objectName: "Value"; anchors.horizontalCenter: parent.horizontalCenter; y: 138; width: parent.width - 12; height: 52; fontSize: 42 }
            }
            Node {
                id: slot2
                objectName: "Reward2"
                width: slots.slotWidth
                height: 200
                x: 2 * slots.pitch
                active: false

                Script {
                    type: "RewardComponent"
                    property Item m_icon: icon2
                    property Item m_valueInfo: value2
                }
                Well { anchors.fill: parent }
                Picture { id: icon2; anchors.horizontalCenter: parent.horizontalCenter; y: 16; width: 112; height: 112 }
                Heading { id: value2; objectName: "Value"; anchors.horizontalCenter: parent.horizontalCenter; y: 138; width: parent.width - 12; height: 52; fontSize: 42 }
            }
            Node {
                id: slot3
                objectName: "Reward3"
                width: slots.slotWidth
                height: 200
                x: 3 * slots.pitch
                active: false

                Script {
                    type: "RewardComponent"
                    property Item m_icon: icon3
                    property Item m_valueInfo: value3
                }
                Well { anchors.fill: parent }
                Picture { id: icon3; anchors.horizontalCenter: parent.horizontalCenter; y: 16; width: 112; height: 112 }
                Heading { id: value3; objectName: "Value"; anchors.horizontalCenter: parent.horizontalCenter; y: 138; width: parent.width - 12; height: 52; fontSize: 42 }
            }
            }

            Node {
                id: guaranteed
                objectName: "Guaranteed"

                property int stars: 0

                x: parent.width - 190
                y: 90
                width: 180
                height: 300
                active: false

            Node {
                id: vfxUncommon
                anchors.fill: parent
                active: false
                Sunburst { anchors.centerIn: parent; width: 520; height: 520; tint: "#5dc8ff"; opacity: 0.6 }
            }
            Node {
                id: vfxRare
                anchors.fill: parent
                active: false
                Sunburst { anchors.centerIn: parent; width: 520; height: 520; tint: "#a650ff"; opacity: 0.6 }
            }
            Node {
                id: vfxEpic
                anchors.fill: parent
                active: false
                Sunburst { anchors.centerIn: parent; width: 520; height: 520; tint: "#e00f76"; opacity: 0.6 }
            }
            Node {
                id: vfxLegendary
                anchors.fill: parent
                active: false
                Sunburst { anchors.centerIn: parent; width: 520; height: 520; tint: "#fedb00"; opacity: 0.6 }
            }
                CardArt { id: card; width: 170; anchors.horizontalCenter: parent.horizontalCenter }
                Heading { id: cardValue; objectName: "CardValue"; anchors.horizontalCenter: parent.horizontalCenter; y: 244; width: 180; height: 52; fontSize: 44 }
            }

            Animator {
                id: rewardAnimator
                Clip {
                    name: "Middle"
                    trigger: "middle"
                    NumberAnimation { target: slots; property: "x"; to: (right.width - slots.shown * slots.pitch + slots.pitch - slots.slotWidth) / 2; duration: Theme.normal; easing.type: Easing.OutCubic }
                }
            }

            Node {
                id: progress
                objectName: "Progress"
                y: 400
                width: parent.width
                height: 110

                Caption { width: parent.width; height: 36; horizontalAlignment: Text.AlignLeft; color: Theme.quietText; term: "ROOM_CASE_PROGRESS" }
                ProgressBar { id: darkBar; y: 50; width: parent.width - 330; height: 40; fill: 0; tone: Qt.darker(Theme.green, 1.6) }
                ProgressBar { id: lightBar; y: 50; width: parent.width - 330; height: 40; fill: 0; tone: Theme.positive; track: false }
                Node {
                    id: shine
                    y: 40
                    width: parent.width - 330
                    height: 60
                    active: false
                    Picture { anchors.fill: parent; sprite: "fx_shine"; tint: Theme.positive; opacity: 0.8 }
                }
                Heading { id: percent; objectName: "Percent"; x: parent.width - 310; y: 44; width: 110; height: 52; fontSize: 44 }
            }

            Node {
                id: clock
                objectName: "Clock"
                y: 540
                width: 60
                height: 60
                active: false
                Glyph { anchors.centerIn: parent; name: "clock"; size: 56; tint: Theme.gold }
            }
            Body { id: timerText; objectName: "Timer"; x: 70; y: 540; width: parent.width - 70; height: 60; horizontalAlignment: Text.AlignLeft }

            PremiumButton {
                id: buy
                objectName: "Buy"
                x: 0
                anchors.bottom: parent.bottom
                width: 380
                active: false
                onClicked: view.call("ClickedBuy")
            }
            Node { id: ordinary; active: false }
            PrimaryButton {
                objectName: "Play"
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                width: 380
                term: "GEN_PLAY"
                onClicked: view.call("ClickedStartNow")
            }
        }

        Node {
            id: bubble
            objectName: "Bubble"
            x: 420
            y: 120
            width: 620
            height: Math.min(560, Math.max(160, bubbleText.preferredHeight + 56))
            active: false

            Surface { anchors.fill: parent; radius: Theme.radius; border.color: Theme.gold; border.width: 3 }
            Body {
                id: bubbleText
                objectName: "Contents"
                x: 28
                y: 28
                width: parent.width - 56
                height: parent.height - 56
                wrap: true
                horizontalAlignment: Text.AlignLeft
                verticalAlignment: Text.AlignTop
            }
            Pressable { anchors.fill: parent; onClicked: view.call("OnToggleMiniPopup") }
        }
    }
}
