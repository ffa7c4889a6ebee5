import QtQuick
import Tindral

// A billiard ball with a glyph for its number. `colour` is one of those in assets/art/popups/balls.py.
Picture {
    id: emblem

    property string colour: "blue"
    property alias glyph: mark.name

    anchors.centerIn: parent
    sprite: "popup_ball_" + colour

    Glyph {
        id: mark
        anchors.centerIn: parent
        size: 88
        tint: Theme.panelBottom
    }
}
