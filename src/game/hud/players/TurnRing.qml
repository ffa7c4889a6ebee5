import QtQuick
import Tindral

// The time left in a turn: a ring that runs down from green through gold to red, with a spark at its end.
ImageNode {
    id: ring

    // An empty ring is no turn at all, or one without a clock.
    // The fill runs down every frame, but the colour moves only between 0.55 and 0.22; outside that it stays, and the
    // colour's binding (whose colours make garbage for the script engine) need not run.
    readonly property real toneFill: fill <= 0 || fill > 0.55 ? 1 : Math.max(fill, 0.22)
    readonly property color tone: toneFill > 0.55 ? Theme.positive
                                : toneFill > 0.45 ? Qt.tint(Theme.gold, Qt.alpha(Theme.positive, (toneFill - 0.45) * 10))
                                : Qt.tint("#ff4545", Qt.alpha(Theme.gold, Math.max(0, Math.min(1, (toneFill - 0.22) * 10))))

    Picture {
        anchors.fill: parent
        visible: ring.fill > 0
        sprite: "hud_turn_ring"
        fillMode: Picture.CounterClockwise
        fill: ring.fill
        tint: ring.tone
    }

    Item {
        anchors.fill: parent
        visible: ring.fill > 0
        rotation: -360 * ring.fill

        Image { x: (parent.width - width) / 2; y: 5.5 - height / 2; width: 40; height: 40; source: Theme.spriteUrl("fx_glow") }
        Rectangle { x: (parent.width - width) / 2; width: 11; height: 11; radius: 5.5; color: "white" }
    }
}
