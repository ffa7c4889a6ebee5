import QtQuick
import Tindral

// A sunken area inside a panel, or a row of a list. Its values are those of `WellItem`: `radius` (Theme.smallRadius),
// `color` (Theme.row) and `highlighted`, which marks the player's own or the chosen one; the item sizes and colours the
// rectangle below.
WellItem {
    Rectangle {
        z: -1
    }
}
