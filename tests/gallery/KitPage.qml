import QtQuick
import Tindral

// Every part of the interface kit, in each of its looks.
Backdrop {
    Portrait { id: portrait; x: Theme.margin; y: 16; avatar: "avatar_4"; frame: "avatar_frame_4" }
    Heading { x: 200; anchors.verticalCenter: portrait.verticalCenter; text: "Interface kit"; fontSize: Theme.titleSize }

    Row {
        anchors { right: parent.right; rightMargin: Theme.margin; verticalCenter: portrait.verticalCenter }
        spacing: Theme.gap

        CurrencyCounter { text: "12,450" }
        CurrencyCounter { icon: "icon_gem"; text: "180"; width: 260 }
        CurrencyCounter { icon: "icon_card"; text: "1,234,567,890"; canAdd: false; width: 260 }
    }

    Row {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: 66
        spacing: Theme.gap

        Panel {
            width: 600
            height: 870

            Column {
                anchors.centerIn: parent
                spacing: Theme.gap

                Heading { width: 520; text: "Buttons" }
                PrimaryButton { width: 520; text: "Play" }
                Row {
                    spacing: 20
                    SecondaryButton { width: 250; text: "Rematch" }
                    DangerButton { width: 250; text: "Leave" }
                }
                Row {
                    spacing: 20
                    PremiumButton { width: 250; icon: "icon_gem"; text: "120" }
                    PrimaryButton { width: 250; text: "Pressed"; pressed: true }
                }
                PrimaryButton { width: 520; icon: "glyph_lock"; text: "Unlocks in the Grandmaster league"; interactable: false }
                Row {
                    spacing: 15
                    IconButton { glyph: "menu" }
                    IconButton {
                        glyph: "chat"
                        Badge { x: 62; y: -12; text: "2" }
                    }
                    IconButton { glyph: "settings"; round: true; tone: Theme.blue }
                    IconButton { glyph: "trash"; interactable: false }
                    CloseButton { size: 92 }
                }
                Row {
                    spacing: Theme.smallGap
                    TabButton { width: 254; text: "League"; selected: true }
                    TabButton { width: 254; text: "Friends" }
                }
            }
        }

        Panel {
            width: 600
            height: 870

            Column {
                anchors.centerIn: parent
                spacing: Theme.gap

                Heading { width: 520; text: "Text and input" }
                Body { width: 520; wrap: true; text: "Pot the <b>eight</b> last to win <sprite name=smallCoin> <color=#ffc940>2,000</color> and move up the league." }
                Caption { width: 520; text: "Ends in 2d 4h" }
                Divider { width: 520 }
                Row {
                    spacing: 40
                    ToggleSwitch { objectName: "Switch"; checked: true }
                    ToggleSwitch {}
                    CheckBox { checked: true }
                    CheckBox {}
                }
                ValueSlider { width: 520; value: 0.6 }
                TextField { width: 520; hint: "Your name" }
                TextField { width: 520; text: "Taken name"; invalid: true }
                ProgressBar { width: 520; fill: 0.7 }
                ProgressBar { width: 520; height: 42; fill: 0.4; tone: Theme.green; text: "12 / 30" }
                ProgressBar { width: 520; height: 22; fill: 0.02; tone: Theme.gem }
            }
        }

        Panel {
            width: 600
            height: 870

            Column {
                anchors.centerIn: parent
                spacing: 20

                Heading { width: 520; text: "Rewards" }
                Row {
                    spacing: 40
                    Amount { text: "2,000"; size: 72 }
                    Amount { icon: "icon_gem"; text: "45"; size: 72 }
                    Spinner { width: 72 }
                }
                Row {
                    spacing: Theme.smallGap
                    Tag { text: "New" }
                    Tag { text: "Rare"; tone: Theme.rarityColor(3) }
                    Tag { text: "Epic"; tone: Theme.rarityColor(4) }
                    Badge { text: "99+" }
                    Glyph { name: "trophy"; tint: Theme.gold }
                    Glyph { name: "clock"; tint: Theme.quietText }
                }
                Row {
                    spacing: 20
                    CardArt { width: 220; card: "cue_card_105"; border: "cue_border_5" }
                    CaseArt {
                        y: 24
                        width: 280
                        shell: "case_4"
                        cover: "cover_5"
                        Sunburst { anchors.centerIn: parent; z: -1; width: 400; height: 400 }
                    }
                }
                Repeater {
                    model: 2

                    Well {
                        id: row

                        required property int index

                        width: 520
                        height: 108
                        highlighted: index === 1

                        Heading { width: 64; height: parent.height; text: row.index + 5 }
                        Portrait { x: 60; y: 4; size: 100; avatar: "avatar_" + (17 - 5 * row.index); frame: "avatar_frame_3" }
                        Body { x: 176; y: 12; text: row.highlighted ? "You" : "Guest 2317" }
                        Amount { x: 176; y: 58; size: 36; text: "7.1K" }
                    }
                }
            }
        }
    }
}
