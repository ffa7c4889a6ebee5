import QtQuick
import Tindral

// Where dialogs appear: above the screens, below the resource trail and the popups.
Node {
    id: root

    // What full-screen dialogs switch off: the screens and the ResourceTrailLayer.
    property alias sceneGroup: manager.sceneGroup

    objectName: "DialogManager"
    anchors.fill: parent
    z: 800

    Script {
        id: manager
        type: "DialogManager"
        property list<Item> sceneGroup
        property Item m_container: container
        property Item m_stackContainer: waiting
    }
    Node {
        id: waiting
        objectName: "WaitingDialogs"
        anchors.fill: parent
        active: false
    }
    Node {
        id: container
        objectName: "Dialogs"
        anchors.fill: parent

        CanvasLayer {}
    }
}
