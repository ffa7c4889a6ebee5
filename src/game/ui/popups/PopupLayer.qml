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
    Node {
        id: container
        objectName: "Popups"
        anchors.fill: parent
    }
}
