import QtQuick
import Tindral

// The frame of the waiting popups, which a mediator eases in.
PopupFrame {
    id: frame

    readonly property alias descriptionLabel: description

    panelWidth: 860
    // Without a text the balls are all there is.
    panelHeight: description.shownText === "" ? 350 : 420
    fallbackTitle: "MSG_PLEASE_WAIT"
    easesIn: false
    reveal: motion.presence

    Script {
        type: "AnimationMediator"
        property QtObject m_animator: motion
    }
    MediatorAnimator { id: motion }
    BouncingBalls { anchors.horizontalCenter: parent.horizontalCenter }
    Body {
        id: description
        objectName: "Description"
        y: 176
        width: parent.width
        height: 52
    }
}
