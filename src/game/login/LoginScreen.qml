import QtQuick
import Tindral

// The title screen. The login runs by itself; the button is for when it has not worked.
Node {
    id: root

    property bool waiting: true

    objectName: "LoginScreen"
    anchors.fill: parent

    Script {
        id: view
        type: "LoginScreenView"
        property int screenName: 2 // LoginScreen
        property Item m_content: content
    }
    TitleBackdrop {
        id: content

        Node {
            objectName: "Connecting"
            anchors.horizontalCenter: parent.horizontalCenter
            y: parent.height / 2 + 380
            width: spinner.width + Theme.gap + status.width
            height: 64
            active: root.waiting

            Spinner {
                id: spinner
                width: 64
                height: 64
            }
            Body {
                id: status
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                term: "MSG_PLEASE_WAIT"
            }
        }
        PrimaryButton {
            objectName: "StartButton"
            anchors.horizontalCenter: parent.horizontalCenter
            y: parent.height / 2 + 364
            width: 440
            active: !root.waiting
            term: "LOGIN_PLAY"
            onClicked: view.call("OnClickStart")
        }
    }
}
