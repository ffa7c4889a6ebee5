import QtQuick

// Named states, each a Clip. `initial` is entered at every activation.
Script {
    default property list<Clip> clips
    property string initial
    // Triggers that code may set and that this animator has no use for.
    property var ignoredTriggers: []

    type: "Animator"
}
