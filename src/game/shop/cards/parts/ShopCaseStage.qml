import QtQuick
import Tindral

// The five paid cases, each with its cover and glow, and the free case; code shows one of them.
Node {
    id: stage

    readonly property alias paid: paid
    readonly property alias free: free
    readonly property var cases: [case1, case2, case3, case4, case5]
    readonly property var covers: [case1.coverPicture, case2.coverPicture, case3.coverPicture, case4.coverPicture, case5.coverPicture]
    readonly property var glows: [glow1, glow2, glow3, glow4, glow5]

    implicitWidth: 340
    implicitHeight: 300

    component Glow: Node {
        property int rarity: 1

        anchors.centerIn: parent
        width: stage.width * 1.15
        height: width
        active: false

        Sunburst {
            anchors.fill: parent
            tint: Qt.alpha(Theme.rarityColor(parent.rarity), 0.55)
        }
        Picture {
            anchors.fill: parent
            anchors.margins: parent.width * 0.12
            sprite: "fx_glow"
            tint: Qt.alpha(Theme.lit(Theme.rarityColor(parent.rarity), 0.2), 0.8)

            SequentialAnimation on opacity {
                running: visible
                loops: Animation.Infinite
                NumberAnimation { from: 0.65; to: 1; duration: 1400; easing.type: Easing.InOutSine }
                NumberAnimation { from: 1; to: 0.65; duration: 1400; easing.type: Easing.InOutSine }
            }
        }
    }

    component Case: CaseArt {
        property int rarity: 1

        anchors.centerIn: parent
        width: stage.width * 0.9
        shell: "case_" + rarity
        active: false

        SequentialAnimation on anchors.verticalCenterOffset {
            running: visible
            loops: Animation.Infinite
            NumberAnimation { from: 0; to: -8; duration: 1800; easing.type: Easing.InOutSine }
            NumberAnimation { from: -8; to: 0; duration: 1800; easing.type: Easing.InOutSine }
        }
    }

    Node {
        id: paid

        anchors.fill: parent

        Glow { id: glow1; rarity: 1 }
        Glow { id: glow2; rarity: 2 }
        Glow { id: glow3; rarity: 3 }
        Glow { id: glow4; rarity: 4 }
        Glow { id: glow5; rarity: 5 }
        Case { id: case1; rarity: 1 }
        Case { id: case2; rarity: 2 }
        Case { id: case3; rarity: 3 }
        Case { id: case4; rarity: 4 }
        Case { id: case5; rarity: 5 }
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
