import QtQuick
import Tindral

DialogFrame {
    panelWidth: 900
    panelHeight: 720
    term: "CHAT_TITLE"
    onCloseClicked: view.call("ExitChatDialog")

    Script {
        id: view
        type: "ChatDialogView"
        property Item m_inputText: input
        property Item scrollRect: list
        property Item m_lines: lines
    }
    Well {
        anchors.fill: parent
        anchors.bottomMargin: input.height + Theme.gap

        Scroller {
            id: list
            anchors.fill: parent
            anchors.margins: Theme.gap
            content: lines

            Body {
                id: lines
                objectName: "Lines"
                width: list.width
                pivot: "0,1"
                anchorMin: "0,1"
                wrap: true
                horizontalAlignment: Text.AlignLeft
            }
        }
    }
    TextField { id: input; objectName: "Message"; anchors.bottom: parent.bottom; width: parent.width - send.width - Theme.gap; hintTerm: "CHAT_HINT" }
    IconButton {
        id: send
        objectName: "Send"
        anchors.right: parent.right
        anchors.verticalCenter: input.verticalCenter
        glyph: "send"
        tone: Theme.green
        onClicked: view.call("OnSendMessage")
    }
}
