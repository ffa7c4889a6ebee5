import QtQuick
import Tindral

// Dragon fire.
PocketBurst {
    colors: ["#ff9a24", "#ffd84a", "#f0401c"]
    mote: "fx_flame"
    moteSize: 66
    speed: 330
    rise: 380
}
