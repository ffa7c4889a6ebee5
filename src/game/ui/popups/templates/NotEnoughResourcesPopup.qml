import QtQuick
import Tindral

// Sends a player who cannot pay to the shop.
MessagePopup {
    fallbackTitle: "POPUP_NOT_ENOUGH"
    fallbackText: "POPUP_NOT_ENOUGH_BODY"
    acceptTerm: "POPUP_SHOP"

    PopupTreasure { sprite: "shop_offer_2" }
}
