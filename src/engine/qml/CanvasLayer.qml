import QtQuick

// Draws the enclosing Node only while this is enabled and its camera, if it has one, is on.
Script {
    property Item camera

    type: "CanvasLayer"
}
