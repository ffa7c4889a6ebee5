import QtQuick
import Tindral

// Announces the next season on its card.
Node {
    id: placeholder

    readonly property alias heading: heading

    objectName: "ComingSoon"

    Script {
        property list<Item> seasonLogo: [first, second, third]
        property Item m_seasonRoomTimerText: clock.label
        property Item m_containerClock: clock

        type: "SeasonRoomDummyGroupComponent"
    }

    Heading {
        x: Theme.gap
        y: 20
        width: parent.width - 2 * x
        height: 80
        term: "ROOM_NAME_SEASON"
        fontSize: Theme.titleSize
    }

    Item {
        anchors.horizontalCenter: parent.horizontalCenter
        y: 160
        width: 420
        height: 228

        Sunburst { anchors.centerIn: parent; width: 440; height: width }
        Picture { id: first; anchors.fill: parent; sprite: "season_logo_1"; active: false }
        Picture { id: second; anchors.fill: parent; sprite: "season_logo_2"; active: false }
        Picture { id: third; anchors.fill: parent; sprite: "season_logo_3"; active: false }

        // No season has been named yet.
        CaseArt {
            anchors.centerIn: parent
            width: 270
            shell: "case_5"
            drawn: !first.active && !second.active && !third.active
        }
    }

    Heading {
        id: heading
        objectName: "SeasonStartsIn"
        x: Theme.gap
        y: clock.active ? 440 : 470
        width: parent.width - 2 * x
        term: "GEN_COMING_SOON"
        fontSize: 60
        color: Theme.gold
    }

    RoomClock {
        id: clock
        anchors.horizontalCenter: parent.horizontalCenter
        y: 520
        size: 44
        active: false
    }
}
