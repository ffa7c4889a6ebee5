import QtQuick
import Tindral

// One reel column of the shop: its offers take turns, sliding in from the right.
Node {
    id: column

    pivot: "0,1"
    anchorMin: "0,1"
    width: 400
    height: 760

    Script {
        property Item m_reelContainer: reel
        property list<Item> m_refPoints: [entry, presenter, exit]

        type: "ContainerReelView"
    }
    LayoutElement {}

    Heading {
        x: 8
        height: 56
        fontSize: 46
        color: Theme.gold
        term: "SHOP_SECTION_LIMITED"
    }
    Rectangle {
        x: 8
        y: 54
        width: 150
        height: 4
        radius: 2
        color: Qt.alpha(Theme.gold, 0.6)
    }

    Mask {
        y: 72
        width: parent.width
        height: 680

        Node {
            id: reel
            objectName: "ReelCards"
            anchors.fill: parent

            Node { id: entry; x: 440; width: 400; height: 680 }
            Node { id: presenter; x: 0; width: 400; height: 680 }
            Node { id: exit; x: -440; width: 400; height: 680 }
        }
    }
}
