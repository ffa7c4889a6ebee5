import QtQuick
import Tindral

// One section of the shop's strip: a heading above its cards, which a layout lines up.
Node {
    id: section

    property alias term: heading.term
    property color tone: Theme.softText
    property bool grid: false
    default property alias extra: section.data
    // While its cards are still being made the section is narrower than its heading, which would lie over the next.
    readonly property bool holdsCards: width >= heading.implicitWidth

    pivot: "0,1"
    anchorMin: "0,1"
    height: 760

    Heading {
        id: heading
        objectName: "ShopSectionHeading"
        x: 8
        y: 0
        height: 56
        fontSize: 46
        color: section.tone
        shows: section.holdsCards

        LayoutElement { ignoreLayout: true }
    }
    Rectangle {
        x: 8
        y: 54
        width: Math.max(heading.implicitWidth, 120)
        height: 4
        radius: 2
        color: Qt.alpha(section.tone, 0.6)
        visible: section.holdsCards
    }
}
