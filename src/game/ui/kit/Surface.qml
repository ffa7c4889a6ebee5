import QtQuick
import Tindral

// The look of a raised panel, as plain decoration.
Rectangle {
    id: surface

    property color topColor: Theme.panelTop
    property color bottomColor: Theme.panelBottom
    property bool raised: true

    radius: Theme.radius
    border.color: Theme.outline
    border.width: 2
    gradient: Gradient {
        GradientStop { position: 0; color: surface.topColor }
        GradientStop { position: 1; color: surface.bottomColor }
    }

    Shadow {
        visible: surface.raised
    }
}
