import QtQuick
import Tindral

// A few words about a player.
MessagePopup {
    fallbackTitle: "POPUP_PROFILE"

    Portrait { anchors.centerIn: parent; size: 250 }
}
