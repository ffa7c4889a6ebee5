import QtQuick
import Tindral

// A raised panel.
Node {
    property alias radius: surface.radius
    property alias border: surface.border
    property alias topColor: surface.topColor
    property alias bottomColor: surface.bottomColor
    property alias raised: surface.raised

    Surface {
        id: surface
        anchors.fill: parent
        z: -1
    }
}
