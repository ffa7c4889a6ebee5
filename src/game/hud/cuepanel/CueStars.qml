import QtQuick
import Tindral

// A cue's rank, as up to five stars in a centred row.
Node {
    id: stars

    property real size: 44

    component Slot: Picture {
        id: slot

        width: parent.height
        height: parent.height
        sprite: "icon_star_empty"

        Script {
            type: "StarCueView"
            property Item m_live: live
        }
        Picture { id: live; objectName: "Lit"; anchors.fill: parent; sprite: "icon_star"; active: false }
    }

    implicitWidth: 5 * size
    implicitHeight: size

    Script {
        type: "InGameCueStarView"
        property Item m_goldContainer: gold
    }

    Node {
        id: gold
        anchors.fill: parent

        HorizontalLayout {}
        Slot {}
        Slot {}
        Slot {}
        Slot {}
        Slot {}
    }
}
