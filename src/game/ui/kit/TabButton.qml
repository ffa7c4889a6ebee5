import QtQuick
import Tindral

// One of a row of tabs. Code, or a binding, sets `selected`.
Tappable {
    id: tab

    property alias text: label.text
    property alias term: label.term
    property bool selected: false

    readonly property alias label: label

    implicitWidth: 260
    implicitHeight: 76

    Rectangle {
        anchors.fill: parent
        radius: Theme.smallRadius
        color: tab.selected ? Theme.blue : tab.hovered ? Theme.slate : Theme.row
        border.color: tab.selected ? Theme.lit(Theme.blue, 0.3) : Theme.outline
        border.width: 2

        Behavior on color {
            ColorAnimation { duration: Theme.quick }
        }
    }

    Rectangle {
        x: (tab.width - width) / 2
        y: tab.height - height - 1
        width: tab.selected ? tab.width * 0.4 : 0
        height: 5
        radius: 2
        color: Theme.gold

        Behavior on width {
            NumberAnimation { duration: Theme.normal; easing.type: Easing.OutCubic }
        }
    }

    Heading {
        id: label
        anchors.fill: parent
        anchors.leftMargin: Theme.gap
        anchors.rightMargin: Theme.gap
        color: tab.selected ? Theme.text : Theme.quietText
        fontSize: tab.height * 0.54
        opacity: tab.interactable || tab.selected ? 1 : 0.4
    }
}
