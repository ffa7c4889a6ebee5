import QtQuick
import Tindral

// A word on a small coloured plate: "new", a rarity, a discount.
Node {
    id: tag

    property alias text: label.text
    property alias term: label.term
    property color tone: Theme.amber

    readonly property alias label: label

    implicitWidth: label.implicitWidth + height * 0.7
    implicitHeight: 44

    Surface {
        anchors.fill: parent
        radius: height / 4
        raised: false
        topColor: tag.tone
        bottomColor: Qt.darker(tag.tone, 1.35)
        border.color: Theme.lit(tag.tone, 0.35)
    }

    Heading {
        id: label
        anchors.fill: parent
        anchors.leftMargin: tag.height / 4
        anchors.rightMargin: tag.height / 4
        fontSize: tag.height * 0.72
    }
}
