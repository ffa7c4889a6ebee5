import QtQuick
import Tindral

// A season's title and clock over a bar between two levels.
Panel {
    width: 560
    height: 170

    Script {
        property Item m_title: title
        property Item m_clockDisplay: clock.label
        property Item m_levelMin: from
        property Item m_levelMax: to
        property Item m_notificationText: badge.label
        property Item m_progressBar: bar
        property Item m_breadcrumbs: badge

        type: "SeasonRoomView"
    }

    Heading {
        id: title
        x: Theme.gap
        y: 18
        width: clock.x - x - Theme.smallGap
        horizontalAlignment: Text.AlignLeft
    }

    RoomClock {
        id: clock
        x: parent.width - width - Theme.gap
        anchors.verticalCenter: title.verticalCenter
        drawn: label.shownText !== ""
    }

    ProgressBar { id: bar; x: 96; y: 104; width: parent.width - 2 * x }
    Heading { id: from; x: Theme.gap; width: 60; anchors.verticalCenter: bar.verticalCenter; color: Theme.gold }
    Heading { id: to; x: parent.width - width - Theme.gap; width: 60; anchors.verticalCenter: bar.verticalCenter }
    Badge { id: badge; x: parent.width - width + 10; y: -10 }
}
