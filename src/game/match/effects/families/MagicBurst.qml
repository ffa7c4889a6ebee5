import QtQuick
import Tindral

// A shower of stars.
PocketBurst {
    colors: ["#d08cff", "#7fe8ff", "#ffe28a"]
    mote: "fx_sparkle"
    moteSize: 58
    spin: 160
    haze: "fx_glow"
}
