import QtQuick
import Tindral

// The Cues button as the tutorial lifts it above the dimming, with the hand on it.
NavigationTab {
    objectName: "TutorialCuesTab"
    navigationId: 9
    icon: "nav_cues"
    term: "HOME_TAB_CUES"

    TutorialHand { x: parent.width / 2 + 40; y: parent.height / 2; active: true }
}
