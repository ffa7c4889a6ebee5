import QtQuick
import Tindral

// Something desirable, floating before rays of light.
Item {
    id: treasure

    default property alias contents: floating.data
    property alias sprite: picture.sprite
    property alias glow: rays.tint

    anchors.fill: parent

    Sunburst {
        id: rays
        anchors.centerIn: parent
        width: 330
        height: width
        opacity: 0.7
    }
    Item {
        id: floating
        width: parent.width
        height: parent.height

        SequentialAnimation on y {
            running: treasure.visible
            loops: Animation.Infinite
            NumberAnimation { from: 4; to: -6; duration: 1400; easing.type: Easing.InOutSine }
            NumberAnimation { from: -6; to: 4; duration: 1400; easing.type: Easing.InOutSine }
        }
        Picture {
            id: picture
            anchors.fill: parent
        }
    }
}
