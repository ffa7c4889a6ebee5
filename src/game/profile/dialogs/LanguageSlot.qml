import QtQuick
import Tindral

// One language of the list: its flag and its own name, lit while it is the chosen one.
Tappable {
    id: slot

    property int language
    property alias flag: picture.sprite
    property alias text: name.text
    // Written by the view.
    property bool selected: false

    width: 380
    height: 260
    onClicked: view.call("ClickedSelect")

    Script {
        id: view
        type: "LanguageSelectionSlotView"
        property int m_language: slot.language
    }

    Rectangle {
        anchors.fill: parent
        radius: Theme.radius
        gradient: Gradient {
            GradientStop { position: 0; color: slot.selected ? Theme.lit(Theme.green, 0.15) : Theme.panelTop }
            GradientStop { position: 1; color: slot.selected ? Qt.darker(Theme.green, 2.2) : Theme.panelBottom }
        }
        border.color: slot.selected ? Theme.positive : slot.hovered ? Theme.quietText : Theme.outline
        border.width: slot.selected ? 5 : 3
    }
    Picture {
        id: picture
        anchors.horizontalCenter: parent.horizontalCenter
        y: 26
        width: 200
        height: 134
    }
    Heading {
        id: name
        y: 172
        width: parent.width
        height: 64
        fontSize: 50
    }
    Item {
        visible: slot.selected
        x: parent.width - 68
        y: 14
        width: 52
        height: 52
        Rectangle { anchors.fill: parent; radius: width / 2; color: Theme.green; border.color: Theme.positive; border.width: 2 }
        Glyph { anchors.centerIn: parent; name: "check"; size: 36 }
    }
}
