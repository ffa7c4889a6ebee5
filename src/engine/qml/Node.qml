import QtQuick
import Tindral

// A scene object. Everything that code touches is a Node; decoration inside it is plain QML. Its `pivot`, `anchorMin`
// and `anchorMax` (shares of the own and of the parent's rectangle, with y up, "0.5,0.5" unless given; the maximum
// follows the minimum) are read once, when the object is made.
NodeItem {
    property bool active: true
    // Whether the pointer stops at this rectangle.
    property bool hit: false
    // Switched by a CanvasLayer.
    property bool drawn: true

    visible: active && drawn
}
