import QtQuick
import Tindral

// One player on the result: the portrait with the winner's sparkle, the verdict line and the coins counted.
Node {
    id: panel

    // Where the coins of a win land.
    readonly property alias coinTarget: money
    readonly property alias portrait: showcase

    implicitWidth: 560
    implicitHeight: 556

    Script {
        id: view
        type: "AvatarGameOverViewModel"
        property Item m_avatarPrizeDetailsContainer: money
        property Item m_avatarStatusDetailsContainer: status
        property Item m_avatarStatusInfo: statusLabel
        property Item m_avatarPriceInfo: moneyLabel
        property Item m_rematchButton: rematch
        property Item m_avatarRenderer: showcase
        property point m_rematchPos1: Qt.point(-150, -250)
        property point m_rematchPos2: Qt.point(150, -250)
    }
    Script {
        type: "AlphaHelperForSpriteRenderers"
        property list<Item> m_rendererGroup: [showcase, plate]
        property real m_duration: 0.45
    }

    Panel {
        id: plate
        objectName: "Plate"
        anchors.fill: parent
        anchors.topMargin: 90
        radius: Theme.radius
    }

    ShowcaseAvatar {
        id: showcase
        objectName: "Showcase"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 20
        size: 300
    }

    Node {
        id: status
        objectName: "Status"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 420
        width: parent.width - 2 * Theme.gap
        height: 92
        active: false

        Heading { id: statusLabel; objectName: "StatusText"; anchors.fill: parent; color: Theme.gold; fontSize: 60 }
    }

    // Right under the name, in the place of the status line: the panel shows one of them at a time.
    Node {
        id: money
        objectName: "Money"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 420
        width: 380
        height: 92
        active: false

        Well { anchors.fill: parent; radius: height / 2 }
        Heading { id: moneyLabel; objectName: "MoneyText"; anchors.fill: parent; color: Theme.gold; fontSize: 58 }
    }

    IconButton {
        id: rematch
        objectName: "PanelRematch"
        anchors.centerIn: parent
        glyph: "refresh"
        tone: Theme.green
        round: true
        active: false
        onClicked: view.call("ClickRematch")
    }
}
