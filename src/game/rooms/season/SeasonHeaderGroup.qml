import QtQuick
import Tindral

// One season's logo, with its clock on a ground that stretches to the text.
Node {
    id: group

    property int season: 1
    property bool counting: true

    anchors.fill: parent
    active: false

    Script {
        property int m_seasonRoomID: group.season
        property Item m_seasonRoomTimerText: time

        type: "SeasonHeaderGroupView"
    }

    Rectangle {
        x: logo.width - 30
        y: group.height - height - 8
        width: time.x + time.width + 18
        height: 42
        radius: height / 2
        visible: group.counting
        color: Theme.well
        border.color: Theme.outline
        border.width: 2

        Body {
            id: time
            objectName: "SeasonClock"
            x: 36
            width: Math.min(implicitWidth, group.width - logo.width - 24)
            height: parent.height
            fontSize: 24
        }
    }

    Picture {
        id: logo
        objectName: "SeasonHeaderLogo"
        y: group.height - height - 4
        width: 160
        height: width * 260 / 480
        sprite: "season_logo_" + group.season
    }
}
