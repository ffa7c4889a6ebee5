import QtQuick
import Tindral

// The screen shown while logging in.
TitleBackdrop {
    id: loader

    // While a dialog in front of it holds the login's screen, its progress would only read as a stalled login.
    property bool held: false

    Script {
        type: "PleaseWaitDialogAsLoaderView"
        property Item m_loadingBar: bar
        property Item m_loadingInfoBlack: bar.darkLabel
        property Item m_loadingInfoWhite: bar.label
    }
    LoaderProgress {
        id: bar
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height / 2 + 390
        width: 820
        height: 44
        shows: !loader.held
    }
    Body {
        anchors.horizontalCenter: parent.horizontalCenter
        y: bar.y + bar.height + Theme.smallGap
        term: "MSG_PLEASE_WAIT"
        shadow: 2
        shows: !loader.held
    }
}
