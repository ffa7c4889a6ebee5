import QtQuick
import Tindral

// The glossy key that the buttons are drawn with. Its children ride on the cap, which sinks when `pressed`. Its values
// are those of `ButtonFaceItem`: `tone`, `radius` (a quarter of the height, at most 22), `gloss` (1), `pressed`,
// `hovered`, `dulled` and `depth`; the item sizes and colours the parts below.
ButtonFaceItem {
    default property alias contents: cap.data

    tone: Theme.green
    dulledTone: Theme.disabled

    // The drop shadow, the key's side, the cap and its gloss, in this order.
    Rectangle {
        color: "#50000000"
    }

    Rectangle {}

    Rectangle {
        id: cap

        border.width: 2
        gradient: Gradient {
            GradientStop { position: 0 }
            GradientStop { position: 1 }
        }

        Behavior on y {
            NumberAnimation { duration: Theme.quick / 2 }
        }

        Rectangle {
            x: 7
            y: 6
            gradient: Gradient {
                GradientStop { position: 0; color: "#4dffffff" }
                GradientStop { position: 1; color: "#0fffffff" }
            }
        }
    }
}
