import QtQuick
import Tindral

// Confirms a purchase.
MessagePopup {
    fallbackTitle: "POPUP_PURCHASE"
    acceptTerm: "POPUP_BUY"
    cancelTerm: "POPUP_CANCEL"

    PopupTreasure { sprite: "shop_offer_1" }
}
