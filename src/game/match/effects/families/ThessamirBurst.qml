import QtQuick
import Tindral

// Dragon fire.
PocketBurst {
    colors: ["#ff9a24", "#ffd84a", "#f0401c"]
    mote: "fx_dot"
    moteSize: 20
    hazeRate: 40
    speed: 460
    rise: 380
}
