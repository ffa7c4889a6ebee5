import QtQuick
import Tindral

// The level-up button as the tutorial lifts it above the dimming, with the hand on it.
PriceButton {
    objectName: "TutorialLevelUp"
    term: "CUE_LEVEL_UP"

    TutorialHand { x: parent.width / 2 + 60; y: parent.height - 40; active: true }
}
