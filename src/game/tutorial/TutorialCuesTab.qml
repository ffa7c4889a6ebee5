import QtQuick
import Tindral

// The Cues button as the tutorial lifts it above the dimming, with the hand on it.
NavigationTab {
    objectName: "TutorialCuesTab"
    navigationId: 9
    icon: "nav_cues"
    term: "HOME_TAB_CUES"

    Picture { anchors.fill: parent; anchors.margins: -50; z: -1; sprite: "fx_glow"; tint: Qt.alpha(Theme.gold, 0.6) }
    TutorialHand { x: parent.width / 2 + 40; y: parent.height / 2; active: true }
}
