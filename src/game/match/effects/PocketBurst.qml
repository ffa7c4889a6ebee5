import QtQuick
import Tindral

// A flash, a shock wave and a spray of particles out of a pocket. A `grand` one ends a game.
Node {
    id: effect

    property bool grand: false
    property var colors: ["white"]
    property string mote: "fx_sparkle"
    property real moteSize: 40
    property real speed: 420
    property real spin: 0
    property real rise: 0
    property string haze: "fx_smoke"
    property real hazeRate: 0

    readonly property real reach: grand ? 2.3 : 1
    // A grand one rises this far off its pocket towards the middle of the table: at a pocket near the screen's
    // edge it would otherwise spend half of itself off the screen.
    readonly property real standOff: grand ? 240 : 0
    readonly property Item table: parent ? parent.parent : null
    readonly property real towardsX: table ? table.width / 2 - parent.x : 0
    readonly property real towardsY: table ? table.height / 2 - parent.y : 0
    readonly property real towards: Math.max(Math.sqrt(towardsX * towardsX + towardsY * towardsY), 1)
    property real age

    NumberAnimation on age { from: 0; to: 1; duration: effect.grand ? 1100 : 650; easing.type: Easing.OutCubic }

    Node {
        x: effect.standOff * effect.towardsX / effect.towards
        y: effect.standOff * effect.towardsY / effect.towards

        Sunburst {
            anchors.centerIn: parent
            width: 1000
            height: 1000
            active: effect.grand
            tint: effect.colors[0]
            scale: effect.age

            SequentialAnimation on opacity {
                PauseAnimation { duration: 2600 }
                NumberAnimation { to: 0; duration: 1000 }
            }
        }
        Picture {
            anchors.centerIn: parent
            width: 380 * effect.reach
            height: width
            sprite: "fx_glow"
            tint: effect.colors[0]
            opacity: 1 - effect.age * effect.age
        }
        Picture {
            anchors.centerIn: parent
            width: 360 * effect.reach
            height: width
            sprite: "fx_shockwave"
            tint: effect.colors[0]
            scale: 0.2 + 0.8 * effect.age
            opacity: 1 - effect.age
        }
        Node {
            opacity: 0.6

            Particles {
                sprite: effect.haze
                colors: effect.colors
                burst: 8
                rate: effect.hazeRate
                duration: effect.grand ? 2.2 : 0.4
                gravity: Qt.point(0, Math.max(effect.rise, 0))
                lifetime: 1.1
                speed: 150 * effect.reach
                drag: 1.5
                size: 90 * effect.reach
                endScale: 1.9
                spin: 40
            }
        }
        Node {
            Particles {
                sprite: effect.mote
                colors: effect.colors
                burst: 22 * effect.reach
                rate: effect.grand ? 45 : 30
                duration: effect.grand ? 2.4 : 0.35
                lifetime: effect.grand ? 1.3 : 1
                speed: effect.speed * effect.reach
                drag: 2
                gravity: Qt.point(0, effect.rise)
                size: effect.moteSize * (effect.grand ? 1.4 : 1)
                endScale: 0.4
                spin: effect.spin
                variation: 0.5
            }
        }
    }
}
