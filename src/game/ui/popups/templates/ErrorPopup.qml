import QtQuick
import Tindral

// Something has failed.
MessagePopup {
    accent: Theme.red
    sound: "SFX_UI_Error"
    fallbackTitle: "POPUP_ERROR"
    fallbackText: "POPUP_ERROR_BODY"

    PopupEmblem { colour: "red"; glyph: "warning" }
}
