import QtQuick
import Tindral

// A newer version is needed; accepting leaves for the store.
MessagePopup {
    viewType: "GameUpdatePopup"
    accent: Theme.green
    fallbackTitle: "MSG_LOGIN_FAILED_TITLE_1"
    fallbackText: "MSG_LOGIN_FAILED_BODY_1"
    acceptTerm: "POPUP_UPDATE"

    PopupEmblem { colour: "green"; glyph: "upgrade" }
}
