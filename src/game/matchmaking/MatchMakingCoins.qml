import QtQuick
import Tindral

// A stream of coins from a player to the pot, whose arrival starts the count.
Node {
    id: stream

    required property Item pot
    property real direction: 90

    active: false
    width: 60
    height: 60

    Particles {
        sprite: "icon_gold"
        rate: 22
        duration: 1.1
        lifetime: 4
        size: 60
        speed: 620
        direction: stream.direction
        spread: 50
        drag: 2.5
        spin: 240
        target: stream.pot
        attraction: 3600
    }
    Script { type: "ParticleCollisionDetector" }
}
