import QtQuick
import Tindral

// One tab of the home screen. It fades in whenever it is shown, and its title stands in the top bar's left corner.
Node {
    id: page

    property alias titleTerm: title.term
    property alias icon: picture.sprite

    anchors.fill: parent
    active: false

    NumberAnimation on opacity {
        running: page.active
        from: 0
        to: 1
        duration: Theme.normal
    }
    Picture {
        id: picture
        x: Theme.margin
        y: -136
        width: 116
        height: width
    }
    Heading {
        id: title
        anchors.left: picture.right
        anchors.leftMargin: Theme.gap
        anchors.verticalCenter: picture.verticalCenter
        anchors.verticalCenterOffset: 4
        fontSize: 84
    }
}
