import QtQuick
import Tindral

// The title picture with a progress bar.
TitleBackdrop {
    readonly property alias bar: bar

    ProgressBar {
        id: bar
        objectName: "LoadingBar"
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height / 2 + 390
        width: 820
        height: 44
        fill: 0
    }
}
