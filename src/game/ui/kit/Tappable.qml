import QtQuick
import Tindral

// A button with a look of your own, such as a card: its children shrink under the finger, and it clicks.
Pressable {
    id: tappable

    default property alias contents: face.data
    property real pressedScale: 0.95

    sound: Theme.clickSound

    // Only the face shrinks, so the finger cannot slip off the edge and `scale` stays free for clips.
    Item {
        id: face

        anchors.fill: parent
        scale: tappable.pressed ? tappable.pressedScale : 1

        Behavior on scale {
            NumberAnimation { duration: Theme.quick; easing.type: Easing.OutQuad }
        }
    }
}
