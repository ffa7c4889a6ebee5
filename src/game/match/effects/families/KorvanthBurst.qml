import QtQuick
import Tindral

// Dust and stones, thrown up by a heavy foot.
PocketBurst {
    colors: ["#f0cf8e", "#b98a52", "#8a6a44"]
    mote: "fx_confetti"
    moteSize: 22
    hazeRate: 20
    speed: 520
    spin: 420
    rise: -320
}
