import QtQuick
import Tindral

// A soft shadow under its parent.
BorderImage {
    property real drop: 8
    readonly property real reach: 34

    x: -reach
    y: drop - reach
    z: -1
    width: parent ? parent.width + 2 * reach : 0
    height: parent ? parent.height + 2 * reach : 0
    border { left: 64; top: 64; right: 64; bottom: 64 }
    opacity: 0.5
    source: Theme.shadowSprite
}
