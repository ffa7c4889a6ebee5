import QtQuick
import Tindral

// The glassy plate behind the figures of the match's top bar. `glow` lights its rim in `tone`.
Surface {
    id: plate

    property real glow: 0
    property color tone: Theme.positive

    radius: 26
    topColor: Qt.tint(Theme.panelTop, Qt.alpha(Theme.lit(Theme.blue, 0.08), 0.75 * glow))
    bottomColor: Qt.tint(Qt.darker(Theme.panelBottom, 1.15), Qt.alpha(Theme.midnight, 0.6 * glow))
    border.color: Qt.tint(Theme.outline, Qt.alpha(tone, glow))
    border.width: 2 + glow

    Rectangle {
        x: 5
        y: 5
        width: parent.width - 2 * x
        height: parent.height * 0.42
        radius: plate.radius - 4
        gradient: Gradient {
            GradientStop { position: 0; color: "#22ffffff" }
            GradientStop { position: 1; color: "#00ffffff" }
        }
    }
}
