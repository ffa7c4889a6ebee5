import QtQuick

// What all controls have. It draws nothing: a look binds to `pressed`, `hovered` and `interactable`.
Node {
    property bool interactable: true
    property string sound

    // Written by the component.
    property bool pressed: false
    property bool hovered: false

    hit: true
}
