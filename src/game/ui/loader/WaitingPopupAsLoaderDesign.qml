import QtQuick
import Tindral

// A waiting popup with a bar.
WaitingFrame {
    id: popup

    panelHeight: 490
    view: Script {
        type: "WaitingPopupAsLoader"
        property Item m_titleText: popup.titleLabel
        property Item m_descriptionText: popup.descriptionLabel
        property Item m_loadingBar: bar
        property Item m_loadingInfoBlack: bar.darkLabel
        property Item m_loadingInfoWhite: bar.label
    }

    LoaderProgress {
        id: bar
        anchors.bottom: parent.bottom
        width: parent.width
    }
}
