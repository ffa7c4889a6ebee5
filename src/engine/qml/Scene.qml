import QtQuick

// The top of a scene file. Its Nodes become the scene's roots, ordered among those of all scenes by their `z`.
Item {
    anchors.fill: parent
}
