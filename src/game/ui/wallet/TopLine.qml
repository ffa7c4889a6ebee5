import QtQuick
import Tindral

// The bar along the top of the home screen. It slides in and out with whatever is put inside it.
Node {
    id: line

    implicitWidth: 1920
    implicitHeight: 124

    Script {
        type: "TopLineView"
        property Script groupAnimation: mediator
    }
    Script {
        id: mediator
        type: "AnimationMediator"
        property Animator m_animator: motion
    }
    MediatorAnimator { id: motion; target: line; slide: Qt.point(0, -line.height) }

    Rectangle {
        anchors.fill: parent
        color: Qt.alpha(Theme.night, 0.7)

        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 2
            color: Qt.alpha(Theme.outline, 0.7)
        }
    }
}
