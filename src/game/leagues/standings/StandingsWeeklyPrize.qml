import QtQuick
import Tindral

// What the top division pays by place each week, in its header (`StandingsDivision`); made only where it shows.
Node {
    objectName: "WeeklyPrize"
    x: parent.width - 440
    y: 46
    width: 290
    height: 128
    active: false

    Rectangle { anchors.fill: parent; radius: Theme.smallRadius; color: Qt.alpha("#0a1024", 0.6); border.color: Qt.alpha(Theme.gem, 0.7); border.width: 2 }
    Caption { x: 12; y: 8; width: parent.width - 24; height: 48; fontSize: 28; term: "STANDINGS_WEEKLY_PRIZES"; color: Theme.softText }
    Picture { x: 113; y: 56; width: 64; height: 64; sprite: "icon_gem" }
}
