import QtQuick
import Tindral

// A row of balls through which a hop runs, while the player waits.
Row {
    id: row

    property real ballSize: 96

    spacing: ballSize / 5

    Repeater {
        model: [1, 2, 8, 3, 6]

        Item {
            id: place

            required property int index
            required property int modelData
            property real hop

            width: row.ballSize
            height: row.ballSize * 1.6

            SequentialAnimation on hop {
                running: row.visible
                loops: Animation.Infinite
                PauseAnimation { duration: place.index * 110 }
                NumberAnimation { to: 1; duration: 260; easing.type: Easing.OutQuad }
                NumberAnimation { to: 0; duration: 260; easing.type: Easing.InQuad }
                PauseAnimation { duration: 700 - place.index * 110 }
            }
            Image {
                anchors.horizontalCenter: parent.horizontalCenter
                y: parent.height - height * 0.62
                width: parent.width * (1.3 - 0.4 * place.hop)
                height: parent.width * 0.3
                source: Theme.spriteUrl("loader_shadow")
            }
            Image {
                y: row.ballSize * 0.6 * (1 - place.hop)
                width: row.ballSize
                height: width
                mipmap: true
                source: Theme.spriteUrl("loader_ball_" + place.modelData)
            }
        }
    }
}
