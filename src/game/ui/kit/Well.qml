import QtQuick
import Tindral

// A sunken area inside a panel, or a row of a list. `highlighted` marks the player's own or the chosen one.
Node {
    id: well

    property real radius: Theme.smallRadius
    property color color: Theme.row
    property bool highlighted: false

    Rectangle {
        anchors.fill: parent
        z: -1
        radius: well.radius
        color: well.highlighted ? Theme.blue : well.color
        border.color: well.highlighted ? Theme.gold : Qt.alpha(Theme.outline, 0.45)
        border.width: well.highlighted ? 3 : 2
    }
}
