import QtQuick
import Tindral

// A flash of light where a coin lands.
Node {
    id: glint

    readonly property alias animator: animator
    property real flash: 0

    width: 220
    height: 220
    active: false

    Animator {
        id: animator
        initial: "Off"

        Clip {
            name: "Off"
            PropertyAction { target: glint; property: "flash"; value: 0 }
        }
        Clip {
            name: "Glint"
            trigger: "glinton"
            NumberAnimation { target: glint; property: "flash"; from: 0; to: 1; duration: 120; easing.type: Easing.OutQuad }
            NumberAnimation { target: glint; property: "flash"; to: 0; duration: 320; easing.type: Easing.InQuad }
        }
    }
    Picture {
        anchors.centerIn: parent
        width: parent.width
        height: parent.height
        sprite: "gameover_glint"
        tint: Theme.gold
        opacity: glint.flash
        scale: 0.6 + 0.5 * glint.flash
        rotation: 40 * glint.flash
    }
}
