import QtQuick
import Tindral

// A reward's rarity, as up to five stars in a row.
Node {
    id: stars

    property real size: 44

    component Outline: Picture {
        width: parent.height
        height: parent.height
        sprite: "icon_star"
        active: false
    }

    implicitWidth: 5 * size
    implicitHeight: size

    Script {
        type: "InGameCueStarView"
        property Item m_goldContainer: gold
        property list<Item> m_starRenderers: [first, second, third, fourth, fifth]
        property real m_rendererPitch: stars.size
        property real m_rendererHeight: 0
    }

    // A reward card shows its rarity by the outlines alone: its lit slots stay empty.
    Node { id: gold; anchors.fill: parent; active: false }

    Outline { id: first }
    Outline { id: second }
    Outline { id: third }
    Outline { id: fourth }
    Outline { id: fifth }
}
