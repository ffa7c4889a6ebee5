import QtQuick
import Tindral

// Four seconds in which the padlock strains, springs open and leaves the room in colour.
Node {
    id: effect

    property bool opened: false

    objectName: "UnlockEffect"

    Animator {
        initial: "Unlock"

        Clip {
            name: "Unlock"

            PropertyAction { target: effect; property: "opened"; value: false }
            PropertyAction { targets: [rays, flash, wave, banner]; property: "opacity"; value: 0 }
            PropertyAction { target: padlock; property: "opacity"; value: 1 }
            ParallelAnimation {
                NumberAnimation { target: padlock; property: "scale"; from: 1; to: 1.35; duration: 240 }
                SequentialAnimation {
                    NumberAnimation { target: padlock; property: "rotation"; to: -14; duration: 60 }
                    NumberAnimation { target: padlock; property: "rotation"; to: 14; duration: 90 }
                    NumberAnimation { target: padlock; property: "rotation"; to: 0; duration: 90 }
                }
            }
            PropertyAction { target: effect; property: "opened"; value: true }
            ParallelAnimation {
                NumberAnimation { target: flash; property: "opacity"; from: 0.7; to: 0; duration: 600 }
                NumberAnimation { target: wave; property: "opacity"; from: 1; to: 0; duration: 700 }
                NumberAnimation { target: wave; property: "scale"; from: 0.3; to: 2; duration: 700; easing.type: Easing.OutCubic }
                NumberAnimation { target: rays; property: "opacity"; to: 1; duration: 400 }
                NumberAnimation { target: padlock; property: "scale"; from: 1.8; to: 1.35; duration: 700; easing.type: Easing.OutBack }
            }
            PauseAnimation { duration: 300 }
            ParallelAnimation {
                NumberAnimation { target: padlock; property: "opacity"; to: 0; duration: 300 }
                NumberAnimation { target: padlock; property: "scale"; to: 0.4; duration: 300; easing.type: Easing.InBack }
            }
            ParallelAnimation {
                NumberAnimation { target: banner; property: "opacity"; to: 1; duration: 200 }
                NumberAnimation { target: banner; property: "scale"; from: 0.4; to: 1; duration: 400; easing.type: Easing.OutBack }
            }
            PauseAnimation { duration: 1600 }
            NumberAnimation { targets: [rays, banner]; property: "opacity"; to: 0; duration: 400 }
        }
    }

    Rectangle {
        id: flash
        anchors.fill: parent
        radius: Theme.radius
        opacity: 0
    }

    Sunburst {
        id: rays
        anchors.centerIn: padlock
        width: effect.width
        height: width
        opacity: 0
    }

    Picture {
        id: wave
        anchors.centerIn: padlock
        sprite: "fx_shockwave"
        opacity: 0
    }

    Node {
        anchors.centerIn: padlock
        width: 80
        height: 80
        active: effect.opened

        Particles {
            sprite: "fx_sparkle"
            colors: [Theme.gold, Theme.text, Theme.gem]
            burst: 36
            rate: 14
            duration: 2.2
            lifetime: 1.3
            speed: 420
            drag: 1.6
            size: 46
            endScale: 0.2
            spin: 160
            gravity: "0,-160"
        }
    }

    RoomPadlock {
        id: padlock
        anchors.horizontalCenter: parent.horizontalCenter
        y: 206
        open: effect.opened
    }

    Tag {
        id: banner
        anchors.centerIn: padlock
        width: Math.min(implicitWidth, effect.width - 2 * Theme.gap)
        height: 92
        term: "ROOM_UNLOCKED"
        opacity: 0
    }
}
