import QtQuick
import Tindral

// The volumes, and a way to the home screen.
PopupFrame {
    id: popup

    property alias acceptTerm: accept.fallbackTerm

    panelHeight: 568
    fallbackTitle: "POPUP_SETTINGS"
    view: Script {
        type: "SettingsPopup"
        property Item m_titleText: popup.titleLabel
    }

    VolumeRow { glyph: "music"; term: "POPUP_MUSIC"; volumeType: 1 }
    VolumeRow { y: 128; glyph: "sound"; term: "POPUP_EFFECTS"; volumeType: 0 }
    SecondaryButton {
        objectName: "Home"
        anchors.bottom: parent.bottom
        width: accept.width
        icon: "glyph_home"
        term: "POPUP_HOME"
        onClicked: popup.view.call("GotoHome")
    }
    PopupButton {
        id: accept
        objectName: "Accept"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        width: (parent.width - Theme.gap) / 2
        onClicked: popup.view.call("OnClickAccept")
    }
}
