import QtQuick
import Tindral

// The cue and its shadow, in a layer whose centre is the table's.
Node {
    id: layerRoot

    property Item guideline
    readonly property Script view: cueScript

    Script {
        id: cueScript
        type: "CueScript"
        property Item m_cCueImage: stick
        property Item m_cShadowImage: shadow
        property Item m_guideline: layerRoot.guideline
    }

    // Each turn may bring another player's cue, whose large picture is read off the main thread.
    Picture {
        id: shadow
        objectName: "CueShadow"
        active: false
        sprite: "cue_1"
        tint: "#50000000"
        opacity: stick.opacity
    }
    Picture {
        id: stick
        objectName: "Cue"
        active: false
        sprite: "cue_1"

        NumberAnimation on opacity { running: stick.active; alwaysRunToEnd: true; from: 0; to: 1; duration: Theme.normal }
    }
}
