import QtQuick
import Tindral

// The player's avatar, name and level, with the progress towards the next one.
Tappable {
    id: badge

    objectName: "PlayerBadge"
    width: 540
    height: 148
    pressedScale: 0.97
    onClicked: view.call("OnClickPlayerProfile")

    Script {
        id: view
        type: "MainPlayerProfileView"
        property Item m_avatarView: portrait
        property Item progression: progress
        property Item userNameInfo: name
        property Item levelInfo: level
        property Item progressionInfo: progress.label
    }
    Surface {
        anchors.fill: parent
        anchors.leftMargin: portrait.width / 3
        anchors.topMargin: 18
        anchors.bottomMargin: 18
        border.color: badge.hovered ? Theme.quietText : Theme.outline
    }
    DynamicAvatar {
        id: portrait
        objectName: "Portrait"
        size: badge.height
    }
    Body {
        id: name
        objectName: "Name"
        x: portrait.width + Theme.smallGap
        y: 26
        width: badge.width - x - Theme.gap
        height: 46
        horizontalAlignment: Text.AlignLeft
        color: Theme.text
    }
    ProgressBar {
        id: progress
        objectName: "Progress"
        x: name.x + 28
        y: 81
        width: badge.width - x - Theme.gap
        height: 34
        fill: 0
        tone: Theme.lit(Theme.purple, 0.12)
    }
    Picture {
        x: name.x - 6
        anchors.verticalCenter: progress.verticalCenter
        width: 58
        height: width
        sprite: "home_level"

        Heading {
            id: level
            objectName: "Level"
            anchors.fill: parent
            anchors.margins: 10
            fontSize: 33
        }
    }
}
