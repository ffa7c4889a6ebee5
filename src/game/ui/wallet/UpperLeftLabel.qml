import QtQuick
import Tindral

// The name of the open tab, for the top left corner.
Node {
    id: tab

    implicitWidth: 560
    implicitHeight: 84

    Script {
        type: "UpperLeftLabelView"
        property Item m_leftLabel: title
        property Script groupAnimation: mediator
    }
    Script {
        id: mediator
        type: "AnimationMediator"
        property Animator m_animator: motion
    }
    MediatorAnimator { id: motion; target: tab; slide: "-120,0" }

    Rectangle {
        anchors.verticalCenter: parent.verticalCenter
        width: 8
        height: 54
        radius: width / 2
        color: Theme.gold
        visible: title.text !== ""
    }
    Heading {
        id: title
        anchors.fill: parent
        anchors.leftMargin: Theme.gap + 4
        horizontalAlignment: Text.AlignLeft
        fontSize: Theme.titleSize
    }
}
