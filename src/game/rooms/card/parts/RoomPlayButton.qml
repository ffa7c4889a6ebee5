import QtQuick
import Tindral

// Play in its three looks. The dull one names what opens the room.
Item {
    id: button

    readonly property alias enabledLook: enabledLook
    readonly property alias startNowLook: startNowLook
    readonly property alias disabledLook: disabledLook
    readonly property alias levelRequirement: levelRequirement
    readonly property alias level: level
    readonly property alias divisionRequirement: divisionRequirement
    readonly property alias badge: badge
    readonly property alias divisionName: divisionName
    readonly property alias warning: warning

    signal playClicked
    signal lockedClicked

    component Requirement: Caption {
        x: 112
        y: 8
        width: button.width - x - Theme.gap
        horizontalAlignment: Text.AlignLeft
        fontSize: 24
    }

    height: 94

    PrimaryButton {
        id: enabledLook
        objectName: "Play"
        anchors.fill: parent
        term: "GEN_PLAY"
        fontSize: 60
        onClicked: button.playClicked()
    }

    PremiumButton {
        id: startNowLook
        objectName: "Play"
        anchors.fill: parent
        active: false
        term: "GEN_PLAY"
        fontSize: 60
        onClicked: button.playClicked()
    }

    TextButton {
        id: disabledLook

        objectName: "Locked"
        anchors.fill: parent
        active: false
        dulled: true
        interactable: divisionRequirement.active || levelRequirement.active
        term: "GEN_PLAY"
        fontSize: 60
        label.drawn: !interactable
        onClicked: button.lockedClicked()

        Node {
            id: divisionRequirement

            anchors.fill: parent

            Picture { id: badge; x: 12; y: -2; width: 92; height: width }
            Requirement { id: inDivision; term: "ROOM_UNLOCKS_IN" }

            Heading {
                id: divisionName
                x: inDivision.x
                y: 34
                width: inDivision.width
                horizontalAlignment: Text.AlignLeft
                fontSize: 44
            }
        }

        Node {
            id: levelRequirement

            anchors.fill: parent
            active: false

            Picture { x: 24; y: 10; width: 68; height: width; sprite: "icon_xp" }
            Requirement { term: "ROOM_UNLOCKS_AT_LEVEL" }
            Heading { id: level; x: inDivision.x; y: 34; fontSize: 44 }
        }
    }

    Badge {
        id: warning
        objectName: "CueWarning"
        x: button.width - width + 10
        y: -8
        active: false
        size: 46
        text: "!"
        tone: Theme.amber
    }
}
