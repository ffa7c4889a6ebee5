import QtQuick
import Tindral

// A standings row of the top list, tagged under its place.
StandingsRowLook {
    Node {
        x: 20
        y: parent.height - 30
        width: 92
        height: 26
        Rectangle { anchors.fill: parent; radius: 13; color: Qt.alpha(Theme.purple, 0.85) }
        Caption { anchors.fill: parent; fontSize: 18; term: "STANDINGS_TOP_TAG"; color: Theme.text }
    }
}
