import QtQuick
import Tindral

// A bar that code drives as an `Image`, through its fill, with no text of its own: fills that stack on one another
// need none each. Bars without a `track` stack on one that has it. Its values are those of `FillBarItem`: `tone` and
// `track` (true), besides the image's; the item sizes and colours the track and the fill below. It has no binding of
// its own, which would give every bar a script context: its `tone` is Theme.gold unless given, and the track's colours
// are Theme.well and Theme.outline.
FillBarItem {
    implicitWidth: 400
    implicitHeight: 32

    Script {
        type: "Image"
    }

    // The track and the fill, in this order.
    Rectangle {
        color: "#0a1024"
        border.color: "#3d5185"
        border.width: 2
    }

    Rectangle {
        gradient: Gradient {
            GradientStop { position: 0 }
            GradientStop { position: 0.45 }
            GradientStop { position: 1 }
        }
    }
}
