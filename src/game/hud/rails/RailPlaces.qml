import QtQuick
import Tindral

// A row of places for a rail's small balls, and over them the layer in which the balls lie.
Node {
    id: rail

    property int count: 15
    property real pitch: 36
    property bool sockets: false

    readonly property alias places: places
    readonly property alias balls: balls
    // Just beyond the last place.
    readonly property alias entrance: entrance

    implicitWidth: count * pitch
    implicitHeight: pitch

    Node {
        id: places
        anchors.fill: parent

        Repeater {
            model: rail.count

            Picture {
                required property int index

                x: index * rail.pitch
                width: rail.pitch
                height: rail.pitch
                scale: 0.92
                sprite: rail.sockets ? "hud_socket" : ""
            }
        }
    }
    Node { id: balls; objectName: "Balls"; anchors.fill: parent }
    Node { id: entrance; x: rail.width; width: rail.pitch; height: rail.pitch }
}
