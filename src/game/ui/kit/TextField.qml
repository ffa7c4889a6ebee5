import QtQuick
import Tindral

// One line of input, with a hint while it is empty.
Editable {
    id: field

    property alias hint: hint.text
    property alias hintTerm: hint.term
    property bool invalid: false

    readonly property alias hintLabel: hint

    implicitWidth: 560
    implicitHeight: 84
    padding: Theme.gap
    font.weight: Font.Bold

    Rectangle {
        anchors.fill: parent
        z: -1
        radius: Theme.smallRadius
        color: Theme.well
        border.color: field.invalid ? Theme.negative : field.editing ? Theme.gold : Theme.outline
        border.width: field.editing || field.invalid ? 3 : 2

        Body {
            id: hint
            anchors.fill: parent
            anchors.leftMargin: field.padding
            anchors.rightMargin: field.padding
            horizontalAlignment: field.horizontalAlignment
            color: Theme.quietText
            font.weight: Font.Normal
            opacity: field.text ? 0 : 0.7
        }
    }
}
