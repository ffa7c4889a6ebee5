import QtQuick
import Tindral

// A coin of the result's flight; code moves it on its arc.
Node {
    width: 72
    height: 72
    active: false

    Script { type: "ParticleTravel" }
    Picture { anchors.centerIn: parent; width: 120; height: 120; sprite: "fx_glow"; tint: Qt.alpha(Theme.gold, 0.5) }
    Picture { anchors.fill: parent; sprite: "gameover_coin" }
}
