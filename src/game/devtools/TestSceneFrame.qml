import QtQuick
import Tindral

// The ground of a developer's test scene: a title, a close button, and a row of buttons at the bottom.
Node {
    id: scene

    default property alias contents: body.data
    property alias title: heading.text
    property alias titleTerm: heading.term
    property alias buttons: row.data

    anchors.fill: parent
    hit: true

    Script {
        id: view
        type: "TestSceneView"
    }

    Backdrop { anchors.fill: parent }

    Node {
        id: body
        anchors.fill: parent
    }

    Heading {
        id: heading
        x: Theme.margin
        y: 20
        width: 1200
        height: 80
        fontSize: 56
        color: Theme.amber
        horizontalAlignment: Text.AlignLeft
    }
    CloseButton {
        objectName: "CloseTestScene"
        x: parent.width - width - 30
        y: 24
        onClicked: view.call("Close")
    }
    Flow {
        id: row
        x: Theme.margin
        y: parent.height - height - 24
        width: parent.width - 2 * Theme.margin
        spacing: 12
    }
}
