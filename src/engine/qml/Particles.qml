import QtQuick

// Particles that come out of the enclosing Node's rectangle. Lengths are canvas units, angles degrees with y up.
Script {
    property string sprite
    // Each particle takes one of these tints.
    property var colors: []
    // So many at once, then so many a second for `duration` seconds (0: without end).
    property int burst: 0
    property real rate: 0
    property real duration: 0
    property real lifetime: 1
    property real speed: 200
    property real direction: 90
    property real spread: 360
    property real size: 32
    property real endScale: 1
    property real spin: 0
    // By this share speed, size and lifetime differ between particles.
    property real variation: 0.3
    property real drag: 0
    property point gravity: "0,0"
    // A Node that swallows particles and so raises `collided`, and how hard it pulls them (units a second squared).
    property Item target
    property real attraction: 0
    property bool playOnEnable: true
    property bool emitting: true

    type: "Particles"
}
