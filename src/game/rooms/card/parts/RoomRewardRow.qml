import QtQuick
import Tindral

// A room's cue case with its clock, and beside it either its bar or the offer to start it now.
Node {
    id: row

    property int rarity: 1
    property bool dimmed: false

    readonly property alias shell: art.shellPicture
    readonly property alias cover: art.coverPicture
    readonly property alias bar: bar
    readonly property alias boost: boost
    readonly property alias clockSet: clockSet
    readonly property alias startNow: startNow
    readonly property alias clockHolder: clockHolder
    readonly property alias clock: clock
    // From the row's middle, with y up.
    readonly property point clockOverBar: Qt.point(bar.x + (bar.width - width) / 2, 12)
    readonly property point clockOverButton: Qt.point(clockOverBar.x, 34)

    signal caseClicked
    signal boostClicked
    signal startNowClicked

    height: 132
    opacity: dimmed ? 0.6 : 1

    Script {
        property Item m_lootCase: art.shellPicture
        property Item m_lootCover: art.coverPicture
        property Item m_lootGlow: glow
        property Item m_progressBar: bar
        property Item m_revealNowInfo: price

        type: "StartNowShadow"
    }

    RoomProgress {
        id: bar
        x: 172
        y: 78
        width: row.width - x - 26
    }

    // Keeps the shadow of a case that has not started readable on a dark room.
    Picture {
        anchors.centerIn: chest
        width: 250
        height: width
        sprite: "fx_glow"
        tint: Theme.lit(Theme.purple, 0.45)
        drawn: !glow.active
    }

    Node {
        id: glow

        anchors.centerIn: chest
        width: 220
        height: width
        drawn: !row.dimmed

        Sunburst {
            anchors.fill: parent
            tint: Theme.lit(Theme.rarityColor(row.rarity), 0.35)
        }
    }

    Tappable {
        id: chest

        objectName: "RoomCase"
        x: 18
        width: art.width
        height: art.height
        onClicked: row.caseClicked()

        CaseArt {
            id: art
            width: 152
        }
    }

    Node {
        id: clockHolder

        x: bar.x
        y: 38
        width: bar.width
        height: clock.height

        Heading {
            width: parent.width - clock.width - Theme.smallGap
            height: parent.height + 3
            horizontalAlignment: Text.AlignLeft
            term: glow.active ? "ROOM_CASE" : "ROOM_NEXT_CASE"
            fontSize: 30
            color: Theme.softText
        }

        RoomClock {
            id: clock
            anchors.right: parent.right
            size: 26
            active: false
        }
    }

    IconButton {
        id: boost
        objectName: "Boost"
        x: 12
        y: -18
        active: false
        glyph: "upgrade"
        size: 60
        round: true
        tone: Theme.purple
        onClicked: row.boostClicked()
    }

    Node {
        id: clockSet

        x: bar.x
        y: 56
        width: bar.width
        height: 70
        active: false

        PremiumButton {
            id: startNow

            objectName: "StartNow"
            anchors.fill: parent
            onClicked: row.startNowClicked()

            Heading {
                x: 16
                y: 2
                width: chip.x - x - 8
                height: parent.height - 6
                term: "ROOM_START_NOW"
                fontSize: 34
            }

            // A price that the player cannot pay is red, which needs a dark ground.
            Rectangle {
                id: chip

                x: parent.width - width - y
                y: 8
                width: price.width + 20
                height: 49
                radius: 12
                color: Qt.alpha(Theme.night, 0.8)

                Heading {
                    id: price
                    objectName: "Price"
                    anchors.centerIn: parent
                    fontSize: 36
                }
            }
        }
    }
}
