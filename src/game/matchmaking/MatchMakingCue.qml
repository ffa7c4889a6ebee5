import QtQuick
import Tindral

// One of the two crossed cues. It lies along its own x axis, tip to the right, and is turned into place.
Node {
    id: root

    required property string owner
    readonly property alias animator: animator
    readonly property alias cue: cue
    readonly property alias shadow: shadow

    Animator {
        id: animator
        initial: "Hidden"

        Clip {
            name: "Hidden"
            trigger: "hide_" + root.owner + "_cue"
            PropertyAction { target: slider; property: "opacity"; value: 0 }
        }
        Clip {
            name: "Intro"
            trigger: "intro_" + root.owner + "_cue"
            ParallelAnimation {
                NumberAnimation { target: slider; property: "opacity"; from: 0; to: 1; duration: Theme.normal }
                NumberAnimation { target: slider; property: "x"; from: -900; to: 0; duration: 600; easing.type: Easing.OutBack; easing.overshoot: 0.8 }
            }
        }
        Clip {
            name: "Exit"
            trigger: "exit_" + root.owner + "_cue"
            NumberAnimation { target: slider; property: "x"; to: 2200; duration: 480; easing.type: Easing.InBack }
        }
    }

    Item {
        id: slider
        opacity: 0

        Picture { id: shadow; x: cue.x; y: cue.y + 14; width: cue.width; height: cue.height; tint: "#4d000000" }
        Picture { id: cue; x: -width * 0.66; y: -height / 2; width: 1000; height: 50 }
    }
}
