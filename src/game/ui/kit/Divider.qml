import QtQuick
import Tindral

// A thin line that fades out at both ends.
Rectangle {
    id: divider

    property color tone: Theme.outline

    implicitHeight: 2
    gradient: Gradient {
        orientation: Gradient.Horizontal
        GradientStop { position: 0; color: Qt.alpha(divider.tone, 0) }
        GradientStop { position: 0.5; color: divider.tone }
        GradientStop { position: 1; color: Qt.alpha(divider.tone, 0) }
    }
}
