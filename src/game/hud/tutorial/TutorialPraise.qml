import QtQuick
import Tindral

// A word of praise that bursts out over the table.
Node {
    id: praise

    property alias term: label.term

    x: parent.width / 2
    y: parent.height / 2 - 150
    active: false

    NumberAnimation on scale { running: praise.visible; from: 0.2; to: 1; duration: Theme.slow; easing.type: Easing.OutBack }

    Picture {
        anchors.centerIn: parent
        width: label.width + 500
        height: 420
        fit: Picture.Stretch
        sprite: "fx_glow"
        tint: Qt.alpha(Theme.night, 0.8)
    }
    Node {
        anchors.fill: label

        Particles {
            sprite: "fx_sparkle"
            colors: [Theme.gold, Theme.text]
            burst: 22
            speed: 260
            drag: 1.5
            size: 48
            endScale: 0.2
            lifetime: 1.2
        }
    }
    Heading { id: label; anchors.centerIn: parent; color: Theme.gold; fontSize: 150; shadowColor: "#7a3d00" }
}
