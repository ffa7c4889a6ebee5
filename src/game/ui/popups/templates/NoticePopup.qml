import QtQuick
import Tindral

// A message that only needs to be read.
MessagePopup {
    PopupEmblem { colour: "blue"; glyph: "info" }
}
