import QtQuick
import Tindral

// How a purchase ended, well or badly.
MessagePopup {
    fallbackTitle: "POPUP_PURCHASE"

    PopupEmblem { colour: "purple"; glyph: "shop" }
}
