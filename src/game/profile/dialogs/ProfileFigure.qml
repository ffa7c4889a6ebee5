import QtQuick
import Tindral

// One figure of the profile's statistics: a picture, what it counts and its value.
Well {
    id: figure

    property alias icon: picture.sprite
    property alias term: caption.term
    property color tone: Theme.gold

    readonly property alias value: value

    height: 172
    color: Theme.row

    Rectangle {
        x: Theme.gap
        anchors.verticalCenter: parent.verticalCenter
        width: 128
        height: 128
        radius: 64
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.lit(figure.tone, 0.1) }
            GradientStop { position: 1; color: Qt.darker(figure.tone, 2.6) }
        }
        opacity: 0.55
    }
    Picture {
        id: picture
        objectName: "Icon"
        x: Theme.gap + 14
        anchors.verticalCenter: parent.verticalCenter
        width: 100
        height: 100
    }
    Caption {
        id: caption
        x: 176
        y: 24
        width: parent.width - x - Theme.gap
        height: 40
        horizontalAlignment: Text.AlignLeft
    }
    Heading {
        id: value
        x: 176
        y: 68
        width: parent.width - x - Theme.gap
        height: 84
        fontSize: 72
        horizontalAlignment: Text.AlignLeft
        color: figure.tone
    }
}
