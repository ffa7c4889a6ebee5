import QtQuick
import Tindral

// A button with a look of your own, such as a card: its children shrink under the finger, and it clicks. Its values
// are those of `TappableItem`: `pressedScale` (0.95), besides a control's; the item sizes and shrinks the face below.
// It has no binding of its own, which would give every button a script context: its sound is Theme.clickSound.
TappableItem {
    default property alias contents: face.data

    signal clicked

    sound: "SFX_UI_Click"

    Script {
        type: "Button"
    }

    // Only the face shrinks, so the finger cannot slip off the edge and `scale` stays free for clips.
    Item {
        id: face

        // Theme.quick.
        Behavior on scale {
            NumberAnimation { duration: 90; easing.type: Easing.OutQuad }
        }
    }
}
