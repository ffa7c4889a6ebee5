import QtQuick
import Tindral

// A balance in the top bar. With `canAdd` the whole counter is a button, marked by a plus.
Tappable {
    id: counter

    property alias icon: picture.sprite
    property alias text: label.text
    property bool canAdd: true

    readonly property alias label: label
    readonly property alias picture: picture

    implicitWidth: 310
    implicitHeight: 68
    interactable: canAdd

    Rectangle {
        anchors.fill: parent
        anchors.leftMargin: counter.height / 5
        radius: height / 2
        color: Theme.well
        border.color: counter.hovered ? Theme.quietText : Theme.outline
        border.width: 2
    }

    Picture {
        id: picture
        anchors.verticalCenter: parent.verticalCenter
        width: counter.height * 1.14
        height: width
        sprite: "icon_gold"
    }

    Body {
        id: label
        anchors.fill: parent
        anchors.leftMargin: picture.width + 6
        anchors.rightMargin: counter.canAdd ? counter.height + 2 : Theme.gap
        color: Theme.text
        fontSize: counter.height * 0.53
    }

    ButtonFace {
        anchors.right: parent.right
        anchors.rightMargin: 9
        anchors.verticalCenter: parent.verticalCenter
        width: height - depth
        height: counter.height - 14
        visible: counter.canAdd
        radius: width / 2
        gloss: 0
        pressed: counter.pressed
        hovered: counter.hovered

        Image {
            anchors.fill: parent
            anchors.margins: parent.width * 0.2
            mipmap: true
            source: Theme.spriteUrl("glyph_plus")
        }
    }
}
