import QtQuick
import Tindral

// A standings row of the top division, which also shows the gems that the place wins each week.
StandingsRowLook {
    showsPrize: true
    gemsLabel: gems

    Node {
        x: parent.width - 520
        y: 14
        width: 200
        height: parent.height - 28
        Rectangle { anchors.fill: parent; radius: height / 2; color: Qt.alpha("#0a1024", 0.55); border.color: Qt.alpha(Theme.gem, 0.6); border.width: 2 }
        Body { id: gems; objectName: "Gems"; anchors.fill: parent; anchors.margins: 6; fontSize: 30; color: Theme.gem }
    }
}
