import QtQuick
import Tindral

// Says that the game is busy.
WaitingFrame {
    id: popup

    view: Script {
        type: "WaitingPopup"
        property Item m_titleText: popup.titleLabel
        property Item m_descriptionText: popup.descriptionLabel
    }
}
