import QtQuick
import Tindral

// A cue needs more cards; accepting leads to the shop.
MessagePopup {
    fallbackTitle: "POPUP_NOT_ENOUGH"
    fallbackText: "POPUP_NOT_ENOUGH_BODY"
    acceptTerm: "POPUP_SHOP"

    PopupCardFan {}
}
