import QtQuick
import Tindral

// A question to accept or decline.
MessagePopup {
    fallbackTitle: "POPUP_WARNING"
    cancelTerm: "POPUP_CANCEL"

    PopupEmblem { colour: "amber"; glyph: "help" }
}
