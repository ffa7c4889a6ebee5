import QtQuick
import Tindral

// The player's league bracket beside the rooms: the division, the time left in the week and five rows around the
// player's own, which flies to its new place after a won match.
Panel {
    id: panel

    implicitWidth: 340
    implicitHeight: 720

    readonly property real rowHeight: 96
    readonly property real rowGap: 10
    readonly property real listPadding: 8
    // The slots of the visible window: first, second, middle, second-to-last and last.
    readonly property var slotRows: [0, 1, 2, 3, 4]

    Script {
        type: "EventsPanelHomeView"
        property Item m_leaderboardView: board
    }

    Node {
        id: board
        objectName: "Leaderboard"
        anchors.fill: parent

        Script {
            id: view
            type: "LeaderboardView"
            property Item m_parentContainer: content
            property Item m_leaderBoardSection: window
            property Item m_leaderBoardRenderer: still
            property Item scrollView: scroller
            property Item m_scrollTo: scroller
            property string m_sourceRenderer: "LeaderboardRow"
            property list<Item> m_refPointsGo: [slot0, slot1, slot2, slot3, slot4]
            property Item m_container: rows
            property Item m_canvasGroup: board
            property Item m_flyingRendererContainer: flyer
            property Item m_playerRenderer: ownRow
            property Item m_tweens: board
            property Item m_divisionBadge: badge
            property Item m_divisionName: divisionName
            property Item m_countdown: countdown
            property list<Item> m_divisionHeader: [header1, header2, header3, header4, header5, header6, header9]
            property list<Item> m_divisionBackground: [back1, back2, back3, back4, back5, back6, back9]
        }
        OpacityGroup {}
        Script { type: "TweenHelper" }

        Node {
            id: content
            anchors.fill: parent

            Item {
                id: backgrounds
                anchors.fill: parent
                anchors.margins: 4
                clip: true
                opacity: 0.35

                Picture { id: back1; anchors.fill: parent; active: false; fit: Picture.Cover; sprite: "division_background_1" }
                Picture { id: back2; anchors.fill: parent; active: false; fit: Picture.Cover; sprite: "division_background_2" }
                Picture { id: back3; anchors.fill: parent; active: false; fit: Picture.Cover; sprite: "division_background_3" }
                Picture { id: back4; anchors.fill: parent; active: false; fit: Picture.Cover; sprite: "division_background_4" }
                Picture { id: back5; anchors.fill: parent; active: false; fit: Picture.Cover; sprite: "division_background_5" }
                Picture { id: back6; anchors.fill: parent; active: false; fit: Picture.Cover; sprite: "division_background_6" }
                Picture { id: back9; anchors.fill: parent; active: false; fit: Picture.Cover; sprite: "division_background_9" }
            }

            Tappable {
                id: head
                objectName: "LeagueHeader"
                x: 12
                y: 12
                width: parent.width - 24
                height: 150
                onClicked: view.call("OpenZorvenLeagueDialog")

                Item {
                    id: headers
                    width: parent.width
                    height: 66

                    Picture { id: header1; anchors.fill: parent; active: false; sprite: "division_header_1" }
                    Picture { id: header2; anchors.fill: parent; active: false; sprite: "division_header_2" }
                    Picture { id: header3; anchors.fill: parent; active: false; sprite: "division_header_3" }
                    Picture { id: header4; anchors.fill: parent; active: false; sprite: "division_header_4" }
                    Picture { id: header5; anchors.fill: parent; active: false; sprite: "division_header_5" }
                    Picture { id: header6; anchors.fill: parent; active: false; sprite: "division_header_6" }
                    Picture { id: header9; anchors.fill: parent; active: false; sprite: "division_header_9" }
                }
                // The division's name rides on its ribbon, between the tails.
                Heading {
                    id: divisionName
                    objectName: "DivisionName"
                    x: 40
                    y: 4
                    width: parent.width - 2 * x
                    height: 50
                    fontSize: 40
                }
                Picture {
                    id: badge
                    x: 20
                    y: 72
                    width: 74
                    height: 74
                    sprite: "badge_0"
                }
                Caption {
                    id: countdown
                    objectName: "LeagueCountdown"
                    x: 104
                    y: 72
                    width: parent.width - x
                    height: 74
                    horizontalAlignment: Text.AlignLeft
                    fontSize: 28
                }
            }

            Well {
                id: window
                x: 12
                y: head.y + head.height + 12
                width: parent.width - 24
                height: 5 * panel.rowHeight + 4 * panel.rowGap + 2 * panel.listPadding
                color: Qt.alpha(Theme.well, 0.6)

                Scroller {
                    id: scroller
                    objectName: "LeaderboardRows"
                    anchors.fill: parent
                    content: rows
                    vertical: false

                    Script { type: "ScrollToPosition" }
                    Node {
                        id: rows
                        width: scroller.width
                        pivot: "0,1"
                        anchorMin: "0,1"

                        VerticalLayout {
                            spacing: panel.rowGap
                            padding: panel.listPadding
                            fitHeight: true
                        }
                    }
                }
                // A still of the rows, shown only once it has been taken.
                Picture {
                    id: still
                    objectName: "LeaderboardStill"
                    anchors.fill: parent
                    active: false
                }
                Item {
                    anchors.fill: parent

                    Node { id: slot0; x: (parent.width - width) / 2; y: panel.listPadding + 0 * (panel.rowHeight + panel.rowGap); width: 300; height: panel.rowHeight; pivot: "0.5,0.5" }
                    Node { id: slot1; x: (parent.width - width) / 2; y: panel.listPadding + 1 * (panel.rowHeight + panel.rowGap); width: 300; height: panel.rowHeight; pivot: "0.5,0.5" }
                    Node { id: slot2; x: (parent.width - width) / 2; y: panel.listPadding + 2 * (panel.rowHeight + panel.rowGap); width: 300; height: panel.rowHeight; pivot: "0.5,0.5" }
                    Node { id: slot3; x: (parent.width - width) / 2; y: panel.listPadding + 3 * (panel.rowHeight + panel.rowGap); width: 300; height: panel.rowHeight; pivot: "0.5,0.5" }
                    Node { id: slot4; x: (parent.width - width) / 2; y: panel.listPadding + 4 * (panel.rowHeight + panel.rowGap); width: 300; height: panel.rowHeight; pivot: "0.5,0.5" }
                }
            }

            Node {
                id: flyer
                objectName: "LeaderboardFlyer"
                anchors.fill: parent
                active: false

                Script {
                    id: flight
                    type: "LeaderboardFlyingRenderer"
                    property Animator m_animator: animator
                    property Item m_outsideFlyer: mover
                }
                Animator {
                    id: animator
                    initial: "default"

                    Clip {
                        name: "default"
                        trigger: "default"
                        NumberAnimation { target: lift; property: "scale"; to: 1; duration: Theme.quick }
                        NumberAnimation { target: glow; property: "opacity"; to: 0; duration: Theme.quick }
                    }
                    Clip {
                        name: "intro"
                        trigger: "intro"
                        ParallelAnimation {
                            NumberAnimation { target: lift; property: "scale"; from: 1; to: 1.08; duration: 160; easing.type: Easing.OutBack }
                            NumberAnimation { target: glow; property: "opacity"; from: 0; to: 1; duration: 160 }
                        }
                        ClipEvent { handler: "StartMove" }
                    }
                    Clip {
                        name: "done"
                        trigger: "done"
                        ParallelAnimation {
                            NumberAnimation { target: lift; property: "scale"; to: 1; duration: 200; easing.type: Easing.InOutQuad }
                            NumberAnimation { target: glow; property: "opacity"; to: 0; duration: 260 }
                        }
                        ClipEvent { handler: "onAnimationDone" }
                    }
                }
                Node {
                    id: mover
                    objectName: "FlyingRow"
                    width: 300
                    height: panel.rowHeight
                    pivot: "0.5,0.5"

                    Script { type: "PositionTweener" }
                    Item {
                        id: lift
                        anchors.fill: parent

                        Rectangle {
                            id: glow
                            anchors.fill: parent
                            anchors.margins: -8
                            radius: Theme.smallRadius + 8
                            color: "transparent"
                            border.color: Qt.alpha(Theme.gold, 0.6)
                            border.width: 6
                            opacity: 0
                        }
                        LeaderboardRow {
                            id: ownRow
                            objectName: "OwnRow"
                            anchors.fill: parent
                            highlight: ownHighlight
                            ownRank: ownRankLabel

                            // Over the row's background, below its rank, avatar and labels.
                            Well {
                                id: ownHighlight
                                z: -1
                                width: 300
                                height: panel.rowHeight
                                active: false
                                highlighted: true
                            }
                            Heading {
                                id: ownRankLabel
                                objectName: "OwnRank"
                                x: 8
                                width: 44
                                height: panel.rowHeight
                                fontSize: 44
                                color: Theme.gold
                                active: false
                            }
                        }
                    }
                }
            }
        }
    }
}
