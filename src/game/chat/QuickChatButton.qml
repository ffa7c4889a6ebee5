import QtQuick
import Tindral

// An emoji or a phrase in the picker.
Tappable {
    id: button

    required property int item
    property string sprite
    property string phrase
    property bool special: false
    property int unlockLevel: 0

    objectName: "ChatItem" + item
    onClicked: view.call("OnClickEmoji")

    Script {
        id: view
        type: "EmojiNavigation"
        property int m_emojiId: button.item
        property Item m_tapArea: button
    }
    Rectangle {
        anchors.fill: parent
        radius: Theme.smallRadius
        color: button.special ? Qt.alpha(Theme.gold, 0.22) : button.hovered ? Theme.blue : Theme.row
        border.color: button.special ? Theme.gold : Theme.outline
        border.width: 2
    }
    Picture { anchors.fill: parent; anchors.margins: 6; sprite: button.sprite; opacity: button.interactable ? 1 : 0.3 }
    Body { anchors.fill: parent; anchors.margins: Theme.smallGap; text: button.phrase; wrap: false; fontSize: 30; font.bold: true }
    Row {
        anchors.centerIn: parent
        visible: !button.interactable

        Glyph { anchors.verticalCenter: parent.verticalCenter; name: "lock"; size: 48 }
        Heading { anchors.verticalCenter: parent.verticalCenter; text: button.unlockLevel }
    }
}
