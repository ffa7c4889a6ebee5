import QtQuick
import Tindral

// The coloured part of a bar, filling its parent up to `share`. It never gets narrower than its round ends.
Rectangle {
    id: bar

    property real share: 1
    property real inset: 3
    property color tone: Theme.gold

    x: inset
    y: inset
    width: parent ? height + (parent.width - 2 * inset - height) * Math.min(share, 1) : 0
    height: parent ? parent.height - 2 * inset : 0
    radius: height / 2
    visible: share > 0
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.lit(bar.tone, 0.5) }
        GradientStop { position: 0.45; color: bar.tone }
        GradientStop { position: 1; color: Qt.darker(bar.tone, 1.25) }
    }
}
