import QtQuick
import Tindral

// A glow that pulses and sends an arrow to the right, to point at a booster.
Node {
    id: pointer

    property color tone: Theme.gold

    implicitWidth: 180
    implicitHeight: 64

    Script {
        id: travel
        type: "ArrowBoosterAnimation"
        property Item arrowTransform: arrow
        property Item arrowImage: arrow
        property point startPosition: Qt.point((pointer.height - pointer.width) / 2, 0)
        property point endPosition: Qt.point((pointer.width - pointer.height) / 2, 0)
        property real delayDuration: 0
    }
    Script {
        type: "GlowEffectAnimation"
        property Item arrowImage: glow
        property Script arrowBoosterAnimation: travel
    }

    Picture {
        id: glow
        objectName: "Glow"
        anchors.fill: parent
        anchors.margins: -pointer.height / 2
        fit: Picture.Stretch
        sprite: "fx_glow"
        tint: pointer.tone
    }
    Glyph {
        id: arrow
        objectName: "Arrow"
        name: "chevron_right"
        size: pointer.height
        tint: pointer.tone
    }
}
