import QtQuick
import Tindral

// The look of a raised panel, as plain decoration. Its values are those of `SurfaceItem`: `topColor`
// (Theme.panelTop), `bottomColor` (Theme.panelBottom) and `raised` (true), besides a rectangle's; the item colours the
// gradient's stops and shows the shadow below. It has no binding of its own, which would give every panel a script
// context: its radius is Theme.radius and its border Theme.outline.
SurfaceItem {
    radius: 28
    border.color: "#3d5185"
    border.width: 2
    gradient: Gradient {
        GradientStop { position: 0 }
        GradientStop { position: 1 }
    }

    Shadow {}
}
