import QtQuick
import Tindral

// The whole league on one page: last week's best on the podium and in a list, then every division from the top, the
// player's own open with its standings. While the page scrolls, the player's division header and own row float in view.
Node {
    id: stage
    objectName: "ZorvenleagueDialog"

    readonly property real pageWidth: Math.min(1320, width - 2 * Theme.margin)

    anchors.fill: parent
    hit: true
    opacity: 0

    Component.onCompleted: opacity = 1
    Behavior on opacity { NumberAnimation { duration: Theme.normal; easing.type: Easing.OutQuad } }

    Script {
        id: view
        type: "ZorvenleagueDialogView"
        property Item m_container: page
        property string m_division_renderer: "StandingsDivision"
        property Item m_scroller: scroller
        property string m_floaterDivisionTemplate: "StandingsFloatingDivision"
        property Item m_floaters: floaters
        property Item m_floaterPlayer: floaterRow
        property Item m_floaterPlayerScript: floaterRow
        property string m_floaterPlayerLookTemplate: "StandingsRowLook"
        property Item m_top100Button_enabled: topOn
        property Item m_top100Button_disabled: topOff
        property Item m_avatar1st: firstPlace.avatar
        property Item m_avatar2nd: secondPlace.avatar
        property Item m_avatar3rd: thirdPlace.avatar
        property Item m_time_info_dynamic: countdown
    }

    Backdrop {}
    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: "#c0070b18" }
            GradientStop { position: 0.5; color: "#40223a6b" }
            GradientStop { position: 1; color: "#d0070b18" }
        }
    }

    Item {
        id: bar
        width: parent.width
        height: 150
        y: -60

        Component.onCompleted: y = 0
        Behavior on y { NumberAnimation { duration: Theme.slow; easing.type: Easing.OutBack } }

        Glyph { x: Theme.margin; y: 36; name: "trophy"; size: 78; tint: Theme.gold }
        Heading {
            x: Theme.margin + 96
            y: 24
            width: 520
            height: 100
            horizontalAlignment: Text.AlignLeft
            fontSize: Theme.titleSize + 8
            term: "STANDINGS_TITLE"
            shadow: 4
        }
        Item {
            id: clock
            x: parent.width / 2 - 190
            y: 40
            width: 380
            height: 72
            Rectangle { anchors.fill: parent; radius: height / 2; color: Qt.alpha(Theme.well, 0.8); border.color: Theme.outline; border.width: 2 }
            Glyph { x: 18; anchors.verticalCenter: parent.verticalCenter; name: "clock"; size: 44; tint: Theme.quietText }
            Caption { id: endsIn; x: 70; width: 130; height: parent.height; fontSize: 26; horizontalAlignment: Text.AlignLeft; term: "LEAGUE_ENDS_IN"; color: Theme.quietText }
            Heading {
                id: countdown
                objectName: "Countdown"
                x: endsIn.x + Math.min(endsIn.preferredWidth, endsIn.width) + 12
                width: parent.width - x - 24
                height: parent.height
                horizontalAlignment: Text.AlignLeft
                fontSize: 46
            }
        }
        Item {
            x: parent.width - Theme.margin - 76 - 2 * (220 + Theme.gap)
            y: 34
            width: 220
            height: 84

            Node {
                id: topOn
                anchors.fill: parent
                SecondaryButton {
                    objectName: "TopList"
                    anchors.fill: parent
                    icon: "glyph_crown"
                    term: "STANDINGS_TOP_BUTTON"
                    onClicked: view.call("ScrollToTop100")
                }
            }
            Node {
                id: topOff
                anchors.fill: parent
                active: false
                SecondaryButton {
                    objectName: "TopListShown"
                    anchors.fill: parent
                    icon: "glyph_crown"
                    term: "STANDINGS_TOP_BUTTON"
                    interactable: false
                }
            }
        }
        PrimaryButton {
            objectName: "FindMe"
            x: parent.width - Theme.margin - 76 - 220 - Theme.gap
            y: 34
            width: 220
            height: 84
            icon: "glyph_person"
            term: "STANDINGS_FIND_ME"
            onClicked: view.call("OnScrollToPlayer")
        }
        CloseButton {
            x: parent.width - Theme.margin - 76
            y: 38
            onClicked: view.call("OnClose")
        }
    }

    Scroller {
        id: scroller
        objectName: "Standings"
        x: (parent.width - stage.pageWidth) / 2
        y: bar.height
        width: stage.pageWidth
        height: parent.height - bar.height - 20
        content: page

        Script { type: "ScrollViewHelper"; property real scrollDuration: 0.3 }

        Node {
            id: page
            width: scroller.width
            pivot: "0,1"
            anchorMin: "0,1"

            VerticalLayout { spacing: 28; padding: 12; fitHeight: true }

            Node {
                id: podium
                objectName: "Podium"
                width: page.width - 24
                height: 690

                Heading {
                    width: parent.width
                    height: 70
                    fontSize: Theme.headingSize
                    term: "STANDINGS_TOP_TITLE"
                    color: Theme.softText
                    shadow: 3
                }
                Picture {
                    id: pedestals
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.bottom: parent.bottom
                    width: 720
                    height: 380
                    sprite: "standings_podium"
                }

                component Winner: Item {
                    id: winner
                    property alias avatar: portrait
                    property string avatarName
                    property int placeNumber: 1
                    property real lift: 0
                    width: 240
                    height: 340
                    Picture { x: -20; y: -28; width: 280; height: 280; sprite: "standings_medal_" + winner.placeNumber }
                    DynamicAvatar {
                        id: portrait
                        objectName: winner.avatarName
                        x: 40
                        y: 20
                        size: 160
                        active: false
                        nameLabel: winnerName
                        goldLabel: winnerGold
                        rankLabel: winnerRank
                    }
                    Heading { id: winnerRank; width: 1; height: 1; active: false }
                    Body { id: winnerName; y: 262; width: parent.width; height: 40; fontSize: 30; shadow: 2 }
                    Body { id: winnerGold; y: 300; width: parent.width; height: 36; fontSize: 28; color: Theme.gold; shadow: 2 }
                }

                // Each stands on its step: the steps' tops are 132, 192 and 232 units down the picture.
                Winner { id: secondPlace; placeNumber: 2; avatarName: "Second"; x: pedestals.x + 10; y: pedestals.y + 192 - 340 }
                Winner { id: firstPlace; placeNumber: 1; avatarName: "First"; x: pedestals.x + 240; y: pedestals.y + 132 - 340 }
                Winner { id: thirdPlace; placeNumber: 3; avatarName: "Third"; x: pedestals.x + 470; y: pedestals.y + 232 - 340 }
            }
        }
    }

    // The floating copies stand over the top of the viewport, the row below the header or at the bottom. The header
    // (`StandingsFloatingDivision`) is made with the player's division, before the row.
    Node {
        id: floaters
        x: scroller.x
        y: scroller.y
        width: scroller.width
        height: scroller.height

        StandingsRow {
            id: floaterRow
            objectName: "FloatingRow"
            x: 30
            y: 0
            width: floaters.width - 60
            active: false
            pivot: "0.5,0.5"
            anchorMin: "0.5,1"
        }
    }
}
