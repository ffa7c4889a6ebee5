import QtQuick

// Sizes the enclosing Node to the first text in it.
Script {
    property bool fitWidth: true
    property bool fitHeight: false
    property point margin: "0,0"

    type: "SizeFitter"
}
