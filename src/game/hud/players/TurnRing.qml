import QtQuick
import Tindral

// The time left in a turn: a ring that runs down from green through gold to red, with a spark at its end.
ImageNode {
    id: ring

    // An empty ring is no turn at all, or one without a clock.
    // The fill runs down every frame, but the colour moves only between 0.55 and 0.22; outside that it stays.
    readonly property real toneFill: fill <= 0 || fill > 0.55 ? 1 : Math.max(fill, 0.22)
    // The ring's colour, worked out in C++ from the fill alone, so that a change of it makes no garbage for the script
    // engine; what else takes this colour follows the ramp itself.
    readonly property alias toneRamp: toneRamp
    readonly property alias tone: toneRamp.value

    ColourRamp {
        id: toneRamp
        stops: ["#ff4545", Theme.gold, Theme.positive]
        at: ring.toneFill > 0.45 ? 1 + Math.min(1, (ring.toneFill - 0.45) * 10)
                                 : Math.max(0, Math.min(1, (ring.toneFill - 0.22) * 10))
        target: shape
        property: "tint"
    }

    Picture {
        id: shape
        anchors.fill: parent
        shows: ring.fill > 0
        sprite: "hud_turn_ring"
        fillMode: Picture.CounterClockwise
        fill: ring.fill
    }

    Item {
        anchors.fill: parent
        visible: ring.fill > 0
        rotation: -360 * ring.fill

        Image {
            x: (parent.width - width) / 2
            y: 5.5 - height / 2
            width: 40
            height: 40
            source: Theme.spriteUrl("fx_glow")
            asynchronous: true
        }
        Rectangle { x: (parent.width - width) / 2; width: 11; height: 11; radius: 5.5; color: "white" }
    }
}
