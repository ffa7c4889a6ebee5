import QtQuick
import Tindral

// The ring of the ghost ball; `_Rad` is the radius of its centre line.
ImageNode {
    id: ring

    property real _Red: 1
    property real _Grn: 1
    property real _Blu: 1
    property real _Rad: 0
    property real _Thickness: 0

    Material {
        readonly property color ink: Qt.rgba(ring._Red, ring._Grn, ring._Blu, 1)
        readonly property real side: ring.width
        readonly property real radius: ring._Rad
        readonly property real thickness: ring._Thickness

        anchors.fill: parent
        shader: "circle"
    }
}
