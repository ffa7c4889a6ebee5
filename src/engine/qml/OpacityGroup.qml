import QtQuick

// The alpha is the enclosing Node's `opacity`.
Script {
    property bool interactable: true
    property bool blocksPointer: true

    type: "OpacityGroup"
}
