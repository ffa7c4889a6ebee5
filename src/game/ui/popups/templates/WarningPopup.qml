import QtQuick
import Tindral

// The servers are under maintenance.
MessagePopup {
    accent: Theme.amber
    fallbackTitle: "POPUP_WARNING"

    PopupEmblem { colour: "amber"; glyph: "maintenance" }
}
