import QtQuick
import Tindral

// Sparks, as from a blade.
PocketBurst {
    colors: ["#ffe2a0", "#ffffff", "#ff8a3c"]
    mote: "fx_spark"
    moteSize: 56
    speed: 640
    spin: 500
    rise: -260
}
