import QtQuick

// A scene object. Everything that code touches is a Node; decoration inside it is plain QML.
Item {
    property bool active: true
    // Whether the pointer stops at this rectangle.
    property bool hit: false
    // Shares of the own and of the parent's rectangle, with y up. They are read once, when the object is made. Plain
    // values rather than calls to Qt.point, which would make garbage for the script engine in every object.
    property point pivot: "0.5,0.5"
    property point anchorMin: "0.5,0.5"
    property point anchorMax: anchorMin
    // Switched by a CanvasLayer.
    property bool drawn: true

    visible: active && drawn
}
