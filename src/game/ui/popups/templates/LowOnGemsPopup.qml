import QtQuick
import Tindral

// Accepting leads to the gems in the shop.
MessagePopup {
    fallbackTitle: "POPUP_NOT_ENOUGH"
    fallbackText: "POPUP_NOT_ENOUGH_BODY"
    acceptTerm: "POPUP_SHOP"

    PopupTreasure { sprite: "shop_gems_4"; glow: Theme.gem }
}
