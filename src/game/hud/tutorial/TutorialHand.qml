import QtQuick
import Tindral

// A pointing hand with its fingertip at this position.
Node {
    id: hand

    active: false

    Picture {
        id: ripple
        anchors.centerIn: parent
        width: 120
        height: 120
        sprite: "fx_ring"
        opacity: 1 - scale

        NumberAnimation on scale { running: hand.visible; loops: Animation.Infinite; from: 0.2; to: 1; duration: 800 }
    }
    Item {
        rotation: -18

        Picture { x: -54; y: -14; width: 144; height: 180; sprite: "hud_hand" }
    }
}
