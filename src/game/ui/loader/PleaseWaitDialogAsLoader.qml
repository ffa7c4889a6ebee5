import QtQuick
import Tindral

// The screen shown while logging in.
Backdrop {
    id: loader

    Script {
        type: "PleaseWaitDialogAsLoaderView"
        property Item m_loadingBar: bar
        property Item m_loadingInfoBlack: bar.darkLabel
        property Item m_loadingInfoWhite: bar.label
    }
    Item {
        id: middle
        anchors.centerIn: parent
        width: 1000
        height: 720

        NumberAnimation on opacity { running: loader.visible; from: 0; to: 1; duration: Theme.normal }
        Heading {
            anchors.horizontalCenter: parent.horizontalCenter
            height: 280
            text: "TINDRAL"
            color: Theme.gold
            fontSize: 240
        }
        BouncingBalls {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 310
        }
        LoaderProgress {
            id: bar
            y: 560
            width: parent.width
        }
        Body {
            y: 640
            width: parent.width
            term: "MSG_PLEASE_WAIT"
            color: Theme.quietText
        }
    }
}
