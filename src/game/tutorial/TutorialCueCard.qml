import QtQuick
import Tindral

// The first cue card as the tutorial lifts it above the dimming, with the hand on it.
HomeCueCard {
    objectName: "TutorialCueCard"

    Picture { anchors.fill: parent; anchors.margins: -70; z: -1; sprite: "fx_glow"; tint: Qt.alpha(Theme.gold, 0.55) }
    TutorialHand { x: parent.width / 2 + 30; y: parent.height * 0.45; active: true; scale: 1.3 }
}
