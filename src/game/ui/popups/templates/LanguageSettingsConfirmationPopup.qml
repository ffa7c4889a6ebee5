import QtQuick
import Tindral

// Confirms a change of language.
MessagePopup {
    fallbackTitle: "POPUP_LANGUAGE"
    fallbackText: "POPUP_LANGUAGE_BODY"
    acceptTerm: "POPUP_CONFIRM"
    cancelTerm: "POPUP_CANCEL"

    PopupEmblem { colour: "blue"; glyph: "language" }
}
