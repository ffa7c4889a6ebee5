import QtQuick
import Tindral

// Offers the shop to a player who cannot pay, beside a button to decline.
MessagePopup {
    fallbackTitle: "POPUP_NOT_ENOUGH"
    fallbackText: "POPUP_NOT_ENOUGH_BODY"
    acceptTerm: "POPUP_SHOP"
    cancelTerm: "POPUP_CANCEL"

    PopupTreasure { sprite: "shop_offer_3" }
}
