import QtQuick
import Tindral

// The hints of the first match. The pointer passes through all of them.
Node {
    id: overlay

    property Item manager
    property Item quickChat
    property Item powerBar

    // The power bar's rectangle on this overlay.
    readonly property rect pull: powerBar && powerArrows.visible && width > 0 && height > 0
                                 ? mapFromItem(powerBar, 0, 0, powerBar.width, powerBar.height)
                                 : Qt.rect(40, height / 2 - 240, 90, 600)
    readonly property real hintY: height / 2 + 320

    component Step: Node {
        property alias term: hint.term
        property alias glyph: hint.glyph
        property alias hintY: hint.y

        anchors.fill: parent
        active: false

        Script { type: "FTUEWrapper" }
        TutorialHint { id: hint; active: true }
    }

    objectName: "TutorialOverlay"
    anchors.fill: parent

    Script {
        type: "FTUEInGameOverlayView"
        property list<Item> m_arrowLists: [aimArrow, powerArrows]
        property list<Item> m_handPointerLists: [aimHand, powerHand]
        property list<Item> m_states: [aimStep, shootStep, pocketStep]
        property Item m_gameOverlayManager: overlay.manager
        property Item m_quickChatView: overlay.quickChat
        property Item m_arrowHelper: aimArrow
        property Item m_arrowHand: aimHand
        property Item m_powerHelper: powerArrows
        property Item m_powerHand: powerHand
        property Item m_textDragDownPower: shootText
        property Item m_textDragDownFingerToAim: aimText
        property Item m_goodJob: goodJob
        property Item m_perfect: perfect
    }

    Item {
        x: overlay.width / 2 - 380
        y: overlay.height / 2 + 60

        Picture { id: aimArrow; objectName: "AimArrow"; x: -width / 2; y: -50; sprite: "hud_aim_arrow"; active: false }
        TutorialHand {
            id: aimHand

            property real swing

            x: 170 * swing
            y: 52 * swing * swing

            SequentialAnimation on swing {
                running: aimHand.visible
                loops: Animation.Infinite
                NumberAnimation { from: -1; to: 1; duration: 1100; easing.type: Easing.InOutSine }
                NumberAnimation { to: -1; duration: 1100; easing.type: Easing.InOutSine }
            }
        }
    }

    Node {
        id: powerArrows
        objectName: "PowerArrows"
        x: overlay.pull.x + overlay.pull.width / 2
        y: overlay.pull.y + overlay.pull.height * 0.3
        active: false

        Repeater {
            model: 4

            Glyph {
                required property int index

                x: -size / 2
                y: index * overlay.pull.height * 0.13
                size: 72
                name: "chevron_down"
                opacity: Math.max(0.3, 1 - 2.5 * Math.abs(powerHand.share - (index + 1) / 4))
            }
        }
    }
    TutorialHand {
        id: powerHand

        property real share: 0

        x: powerArrows.x
        y: overlay.pull.y + overlay.pull.height * (0.12 + 0.6 * share)

        SequentialAnimation {
            running: powerHand.visible
            loops: Animation.Infinite
            PropertyAction { target: powerHand; property: "share"; value: 0 }
            NumberAnimation { target: powerHand; property: "opacity"; from: 0; to: 1; duration: Theme.normal }
            NumberAnimation { target: powerHand; property: "share"; to: 1; duration: 1200; easing.type: Easing.InOutCubic }
            NumberAnimation { target: powerHand; property: "opacity"; to: 0; duration: Theme.slow }
        }
    }

    TutorialHint { id: aimText; objectName: "AimHint"; y: overlay.hintY; term: "HUD_HINT_AIM"; glyph: "accuracy" }
    TutorialHint { id: shootText; objectName: "ShootHint"; y: overlay.hintY; term: "HUD_HINT_SHOOT"; glyph: "power" }

    Step { id: aimStep; hintY: overlay.hintY - 120; term: "HUD_HINT_AIM"; glyph: "accuracy" }
    Step { id: shootStep; hintY: overlay.hintY - 120; term: "HUD_HINT_SHOOT"; glyph: "power" }
    Step { id: pocketStep; hintY: overlay.hintY - 120; term: "HUD_HINT_POCKET"; glyph: "trophy" }

    TutorialPraise { id: goodJob; objectName: "GoodJob"; term: "HUD_GOOD_JOB" }
    TutorialPraise {
        id: perfect
        objectName: "Perfect"
        term: "HUD_PERFECT"

        Script {
            type: "FTUEWrapper"
            property bool m_isAutoClose: true
            property int m_duration: 1800
        }
    }
}
