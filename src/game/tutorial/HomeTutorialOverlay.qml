import QtQuick
import Tindral

// The tutorial's layer over the home screen. The tutorial as it ships has no step here: a step is a Node with an
// FTUEWrapper script, listed in `m_states`.
Node {
    anchors.fill: parent
    active: false

    Script {
        type: "FTUEApplicationView"
        property list<Item> m_states
        property Item m_background: dimmer
    }
    Node {
        id: dimmer
        anchors.fill: parent
        active: false
        hit: true

        Rectangle {
            anchors.fill: parent
            color: Theme.dimmer
        }
    }
}
