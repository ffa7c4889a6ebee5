import QtQuick
import Tindral

// A question about the cue to play with.
MessagePopup {
    fallbackTitle: "POPUP_CUES"
    acceptTerm: "POPUP_CONFIRM"
    cancelTerm: "POPUP_CANCEL"

    PopupCardFan {}
}
