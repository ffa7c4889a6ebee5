import QtQuick
import Tindral

// A button whose caller may leave its label empty.
TextButton {
    id: button

    property string fallbackTerm: "POPUP_OK"

    width: 400
    tone: Theme.green

    Heading {
        anchors.fill: parent
        anchors.leftMargin: Theme.gap
        anchors.rightMargin: Theme.gap
        anchors.bottomMargin: button.pressed ? 0 : 6
        active: button.label.shownText === ""
        term: button.fallbackTerm
        fontSize: button.fontSize
        shadowColor: button.label.shadowColor
    }
}
