import QtQuick

// What the layouts have in common. They arrange the Nodes directly inside the enclosing Node; settings are read once.
Script {
    property real spacing: 0
    property real padding: 0
    property real leftPadding: padding
    property real rightPadding: padding
    property real topPadding: padding
    property real bottomPadding: padding
    // With y up: (0, 1) is the top left.
    property point alignment: "0.5,0.5"
    // Size the Node to its children.
    property bool fitWidth: false
    property bool fitHeight: false
}
