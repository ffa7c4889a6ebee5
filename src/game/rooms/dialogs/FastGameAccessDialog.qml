import QtQuick
import Tindral

DialogFrame {
    id: frame

    panelWidth: 900
    panelHeight: 720
    accent: Theme.purple
    term: "ROOM_START_NOW"
    onCloseClicked: view.call("OnClose")

    Script {
        id: view

        property Item m_progressBar: bar
        property Item m_timerDisplayInfo: clock.label
        property Item m_btnValueInfo: buy.label
        property Item m_clockSet: clock

        type: "FastGameAccessDialogView"
    }

    Item {
        id: picture

        width: 340
        height: 380

        Sunburst { anchors.centerIn: parent; width: 440; height: width; tint: Theme.lit(Theme.purple, 0.5) }
        CaseArt { anchors.centerIn: parent; width: 320; shell: "case_free" }
    }

    Item {
        anchors.left: picture.right
        anchors.right: parent.right
        anchors.leftMargin: Theme.gap
        height: picture.height

        Body {
            y: 10
            width: parent.width
            height: 200
            term: "ROOM_START_NOW_TEXT"
            wrap: true
            autoSize: true
        }

        Well {
            y: 226
            width: parent.width
            height: 140

            RoomClock {
                id: clock
                anchors.horizontalCenter: parent.horizontalCenter
                y: 24
                size: 34
                tone: Theme.positive
            }

            ProgressBar { id: bar; x: Theme.gap; y: 84; width: parent.width - 2 * x; fill: 0; tone: Theme.green }
        }
    }

    PremiumButton {
        id: buy
        objectName: "Accept"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        width: 400
        onClicked: view.call("OnClickAccept")
    }
}
