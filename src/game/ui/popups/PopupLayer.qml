import QtQuick
import Tindral

// Where popups appear: above everything else, also during a match.
Node {
    objectName: "PopupManager"
    anchors.fill: parent
    z: 900

    Script {
        type: "PopupManager"
        property Item m_container: container
    }
    // A closed popup is gone at once; this lets its dimmer fade.
    Rectangle {
        id: dimmer
        anchors.fill: parent
        color: Theme.dimmer
        opacity: 0

        NumberAnimation { id: fade; target: dimmer; property: "opacity"; from: 1; to: 0; duration: Theme.normal }
    }
    Node {
        id: container

        // Called by the manager.
        function fadeDimmer() {
            fade.restart();
        }

        objectName: "Popups"
        anchors.fill: parent
    }
}
