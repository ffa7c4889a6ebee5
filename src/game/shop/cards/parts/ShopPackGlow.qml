import QtQuick
import Tindral

// The light behind a pack: richer for the packs further along a section. Its sparkles are made for the richest light
// and shown up to its level, so that a change of level makes no new pictures.
Node {
    id: glow

    property color tone: Theme.gold
    property int level: 0
    readonly property int levels: 6
    // Worked out once for all the sparkles, as each working out makes garbage for the script engine.
    readonly property color sparkleTint: Theme.lit(tone, 0.4)

    active: false

    Sunburst {
        anchors.centerIn: parent
        width: parent.width * (0.8 + 0.12 * glow.level)
        height: width
        tint: Qt.alpha(glow.tone, 0.22 + 0.08 * glow.level)
    }

    Repeater {
        model: glow.levels

        Picture {
            required property int index

            active: index <= glow.level
            x: glow.width * (0.18 + 0.64 * ((index * 37) % 10) / 10) - width / 2
            y: glow.height * (0.2 + 0.5 * ((index * 53) % 10) / 10) - height / 2
            width: 34 + 6 * glow.level
            height: width
            sprite: "fx_sparkle"
            tint: glow.sparkleTint

            SequentialAnimation on opacity {
                running: visible
                loops: Animation.Infinite
                PauseAnimation { duration: 300 * index }
                NumberAnimation { from: 0; to: 1; duration: 500 }
                NumberAnimation { from: 1; to: 0; duration: 700 }
                PauseAnimation { duration: 900 }
            }
        }
    }
}
