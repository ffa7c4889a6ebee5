import QtQuick
import Tindral

// One avatar of the grid: framed in purple, green when chosen, greyed with its division's badge while locked.
Node {
    id: tile

    property bool selected: false
    property bool locked: false

    width: 260
    height: 300

    Script {
        id: view

        property Item m_green: green
        property Item m_purple: purple
        property Item m_grey: grey
        property Item m_division_container: division
        property Item m_tap_area: tap
        property Item m_avatarView: portrait
        property Item m_unlock_division: divisionName

        type: "AvatarSelectionRenderer"
    }

    Node {
        id: purple
        anchors.fill: parent

        Rectangle {
            anchors.fill: parent
            radius: Theme.radius
            gradient: Gradient {
                GradientStop { position: 0; color: Theme.lit(Theme.purple, 0.05) }
                GradientStop { position: 1; color: Qt.darker(Theme.purple, 2.4) }
            }
            border.color: Theme.lit(Theme.purple, 0.3)
            border.width: 3
        }
    }
    Node {
        id: green
        anchors.fill: parent

        Rectangle {
            anchors.fill: parent
            anchors.margins: -8
            radius: Theme.radius + 8
            color: "transparent"
            border.color: Theme.positive
            border.width: 5
            opacity: 0.5
        }
        Rectangle {
            anchors.fill: parent
            radius: Theme.radius
            gradient: Gradient {
                GradientStop { position: 0; color: Theme.lit(Theme.green, 0.2) }
                GradientStop { position: 1; color: Qt.darker(Theme.green, 2.2) }
            }
            border.color: Theme.positive
            border.width: 4
        }
    }

    DynamicAvatar {
        id: portrait
        anchors.horizontalCenter: parent.horizontalCenter
        y: 18
        size: 224
    }

    Node {
        id: grey
        anchors.fill: parent

        Rectangle { anchors.fill: parent; radius: Theme.radius; color: "#b3070b18"; border.color: Theme.outline; border.width: 3 }
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 86
            width: 96
            height: 96
            radius: 48
            color: "#cc141f3c"
            border.color: Theme.quietText
            border.width: 3
            Glyph { anchors.centerIn: parent; name: "lock"; size: 56; tint: Theme.quietText }
        }
    }

    Node {
        id: division
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 12
        width: parent.width - 24
        height: 52

        Rectangle { anchors.fill: parent; radius: height / 2; color: Theme.well; border.color: Theme.gold; border.width: 2 }
        Heading {
            id: divisionName
            objectName: "UnlockDivision"
            anchors.fill: parent
            anchors.margins: 6
            fontSize: 32
            color: Theme.gold
        }
    }

    Node {
        id: dot
        active: false
        x: parent.width - 36
        y: 8
        width: 28
        height: 28
        Rectangle { anchors.fill: parent; radius: width / 2; color: Theme.red }
    }

    Pressable {
        id: tap
        objectName: "Pick"
        anchors.fill: parent
        onClicked: view.call("ClickedSelect")
    }
}
