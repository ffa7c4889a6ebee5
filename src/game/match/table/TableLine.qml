import QtQuick
import Tindral

// A line that `Line2D` lays out.
ImageNode {
    id: line

    property color _LineColor: "white"
    property real _Fadeoff: 0
    property real _LocalToScreenSpaceMultiplier: 1
    property real _MagicX: 1

    Script {
        type: "Line2D"
        property Item m_cImage: line
    }

    Material {
        readonly property color ink: line._LineColor
        readonly property real fadeOff: line._Fadeoff
        readonly property real filledShare: line._LocalToScreenSpaceMultiplier
        readonly property real inverseLength: line._MagicX

        anchors.fill: parent
        shader: "line"
    }
}
