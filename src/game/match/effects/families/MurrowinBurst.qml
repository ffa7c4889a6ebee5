import QtQuick
import Tindral

// Venom bubbles up.
PocketBurst {
    colors: ["#a6ff4d", "#3fe0a0", "#e8ff8a"]
    mote: "fx_bubble"
    moteSize: 34
    speed: 320
    rise: 140
}
