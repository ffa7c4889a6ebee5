import QtQuick
import Tindral

// The handle of a switch or a slider.
Rectangle {
    property bool held: false

    width: height
    radius: height / 2
    scale: held ? 1.12 : 1
    border.color: "#60070b18"
    border.width: 2
    gradient: Gradient {
        GradientStop { position: 0; color: "white" }
        GradientStop { position: 1; color: "#b9c8ee" }
    }

    Behavior on scale {
        NumberAnimation { duration: Theme.quick }
    }
}
