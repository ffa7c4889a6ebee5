import QtQuick
import Tindral

// The parent of what a gallery page shows: a backdrop behind all else, or a clear sheet over the running game.
Node {
    id: stage

    property bool backdrop: true

    anchors.fill: parent
    z: backdrop ? -1000 : 1000

    Rectangle {
        anchors.fill: parent
        visible: stage.backdrop
        gradient: Gradient {
            GradientStop { position: 0; color: "#223a6b" }
            GradientStop { position: 1; color: "#070b18" }
        }
    }
}
