import QtQuick
import Tindral

// The Home button as the tutorial lifts it above the dimming, with the hand on it.
NavigationTab {
    objectName: "TutorialHomeTab"
    navigationId: 8
    icon: "nav_home"
    term: "HOME_TAB_HOME"

    Picture { anchors.fill: parent; anchors.margins: -50; z: -1; sprite: "fx_glow"; tint: Qt.alpha(Theme.gold, 0.6) }
    TutorialHand { x: parent.width / 2 + 40; y: parent.height / 2; active: true }
}
