import QtQuick
import Tindral

// What a cue unlocks as it gains levels.
// PENDING(cues): the view class and the track of rewards.
MessagePopup {
    accent: Theme.purple
    fallbackTitle: "POPUP_UPGRADE_REWARDS"
    fallbackText: "POPUP_UPGRADE_REWARDS_BODY"

    PopupCardFan {}
}
