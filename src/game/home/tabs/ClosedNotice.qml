import QtQuick
import Tindral

// Stands in a tab that has nothing to offer, and says so. Its children make up the picture, 560 x 380.
Panel {
    id: notice

    default property alias picture: stage.data
    property alias term: explanation.term
    property color glow: Theme.gold

    objectName: "ClosedNotice"
    anchors.centerIn: parent
    width: 1360
    height: 540

    Sunburst {
        anchors.centerIn: stage
        width: notice.height - Theme.gap
        height: width
        tint: Qt.alpha(notice.glow, 0.55)
    }
    Item {
        id: stage
        x: Theme.margin
        anchors.verticalCenter: parent.verticalCenter
        width: 560
        height: 380
    }
    Column {
        anchors.left: stage.right
        anchors.leftMargin: Theme.margin
        anchors.right: parent.right
        anchors.rightMargin: 2 * Theme.margin
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.gap

        Heading {
            width: parent.width
            horizontalAlignment: Text.AlignLeft
            fontSize: 88
            term: "HOME_NOT_OPEN"
        }
        Rectangle {
            width: 120
            height: 6
            radius: height / 2
            color: notice.glow
        }
        Body {
            id: explanation
            width: parent.width
            horizontalAlignment: Text.AlignLeft
            fontSize: 38
            wrap: true
        }
    }
}
