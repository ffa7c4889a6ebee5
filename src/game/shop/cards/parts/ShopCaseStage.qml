import QtQuick
import Tindral

// The five paid cases, each with its cover and glow, and the free case; code shows one of them. The five are places
// that code switches: the light and the shell are made once and follow the place shown, and only the covers, which
// code gives their pictures, are made for each.
Node {
    id: stage

    readonly property alias paid: paid
    readonly property alias free: free
    readonly property var cases: [case1, case2, case3, case4, case5]
    readonly property var covers: [case1.coverPicture, case2.coverPicture, case3.coverPicture, case4.coverPicture, case5.coverPicture]
    readonly property var glows: [glow1, glow2, glow3, glow4, glow5]

    implicitWidth: 340
    implicitHeight: 300

    component GlowPlace: Node {
        property int rarity: 1

        active: false
    }

    component Case: Node {
        property int rarity: 1
        property string shell: "case_" + rarity
        readonly property alias coverPicture: emblem

        anchors.fill: parent
        active: false

        Picture {
            id: emblem
            anchors.fill: parent
        }
    }

    Node {
        id: paid

        anchors.fill: parent

        GlowPlace { id: glow1; rarity: 1 }
        GlowPlace { id: glow2; rarity: 2 }
        GlowPlace { id: glow3; rarity: 3 }
        GlowPlace { id: glow4; rarity: 4 }
        GlowPlace { id: glow5; rarity: 5 }

        Node {
            id: glow

            // The first place shown; no list, as building one makes garbage for the script engine each time.
            readonly property GlowPlace place: glow1.active ? glow1 : glow2.active ? glow2 : glow3.active ? glow3
                                             : glow4.active ? glow4 : glow5.active ? glow5 : null
            readonly property int rarity: place ? place.rarity : 1

            anchors.centerIn: parent
            width: stage.width * 1.15
            height: width
            active: place !== null

            Sunburst {
                anchors.fill: parent
                tint: Qt.alpha(Theme.rarityColor(glow.rarity), 0.55)
            }
            Picture {
                anchors.fill: parent
                anchors.margins: parent.width * 0.12
                sprite: "fx_glow"
                tint: Qt.alpha(Theme.lit(Theme.rarityColor(glow.rarity), 0.2), 0.8)

                SequentialAnimation on opacity {
                    running: visible
                    loops: Animation.Infinite
                    NumberAnimation { from: 0.65; to: 1; duration: 1400; easing.type: Easing.InOutSine }
                    NumberAnimation { from: 1; to: 0.65; duration: 1400; easing.type: Easing.InOutSine }
                }
            }
        }

        Node {
            id: shown

            readonly property Case place: case1.active ? case1 : case2.active ? case2 : case3.active ? case3
                                        : case4.active ? case4 : case5.active ? case5 : null

            anchors.centerIn: parent
            width: stage.width * 0.9
            height: width * 7 / 8

            SequentialAnimation on anchors.verticalCenterOffset {
                running: shown.place !== null && shown.visible
                loops: Animation.Infinite
                NumberAnimation { from: 0; to: -8; duration: 1800; easing.type: Easing.InOutSine }
                NumberAnimation { from: -8; to: 0; duration: 1800; easing.type: Easing.InOutSine }
            }

            Picture {
                objectName: "CaseShell"
                anchors.fill: parent
                sprite: shown.place ? shown.place.shell : "case_1"
                active: shown.place !== null
            }
            Case { id: case1; rarity: 1 }
            Case { id: case2; rarity: 2 }
            Case { id: case3; rarity: 3 }
            Case { id: case4; rarity: 4 }
            Case { id: case5; rarity: 5 }
        }
    }

    Node {
        id: free

        anchors.fill: parent
        active: false

        Sunburst { anchors.centerIn: parent; width: stage.width * 1.15; height: width; tint: Qt.alpha(Theme.positive, 0.4) }
        CaseArt {
            anchors.centerIn: parent
            width: stage.width * 0.9
            shell: "case_free"
        }
    }
}
