import QtQuick
import Tindral

// The player's division header as it floats over the top of the standings while its rows are in view.
StandingsDivision {
    objectName: "FloatingDivision"
    x: 0
    y: 0
    width: parent ? parent.width : 1240
    active: false
    pivot: "0.5,0.5"
    anchorMin: "0.5,1"
}
