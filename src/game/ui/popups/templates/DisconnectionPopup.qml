import QtQuick
import Tindral

// The connection is lost. Accepting reconnects, and nothing else would, so there is no other way out.
MessagePopup {
    accent: Theme.red
    closable: false
    sound: "SFX_UI_Error"
    fallbackTitle: "POPUP_DISCONNECTED"
    fallbackText: "POPUP_DISCONNECTED_BODY"
    acceptTerm: "POPUP_RETRY"

    PopupEmblem { colour: "red"; glyph: "wifi_off" }
}
