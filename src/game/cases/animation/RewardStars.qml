import QtQuick
import Tindral

// A reward's rarity, as up to five lit stars in a row.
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

    Outline { id: first }
    Outline { id: second }
    Outline { id: third }
    Outline { id: fourth }
    Outline { id: fifth }
}
