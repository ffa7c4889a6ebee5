import QtQuick
import Tindral

// Unfolds over the prize to say whose turn it is and why, and then folds away.
Node {
    id: banner

    property real reveal: 0
    property real sweep: 0

    objectName: "Banner"
    implicitWidth: 580
    implicitHeight: description.active ? 132 : 104
    opacity: Math.min(1, reveal * 1.5)

    Script {
        type: "BallTypeView"
        property Animator m_animator: animator
        property Item m_title: title
        property Item m_description: description
    }
    Animator {
        id: animator
        Clip {
            name: "Intro"
            trigger: "Intro"
            NumberAnimation { target: banner; property: "reveal"; from: 0; to: 1; duration: 300; easing.type: Easing.OutBack }
            NumberAnimation { target: banner; property: "sweep"; from: 0; to: 1; duration: 700; easing.type: Easing.InOutQuad }
            PauseAnimation { duration: description.active ? 2600 : 1300 }
            NumberAnimation { target: banner; property: "reveal"; to: 0; duration: Theme.normal; easing.type: Easing.InQuad }
            ClipEvent { handler: "Hide" }
        }
    }

    HudPlate {
        anchors.centerIn: parent
        width: parent.width * (0.5 + 0.5 * banner.reveal)
        height: parent.height
        glow: 1
        tone: Theme.gold
    }
    Picture {
        x: (banner.width - width) * banner.sweep
        y: 4
        width: 150
        height: parent.height - 2 * y
        fit: Picture.Stretch
        sprite: "fx_shine"
        opacity: 0.4 * Math.sin(Math.PI * banner.sweep)
    }

    Heading {
        id: title
        objectName: "Title"
        x: Theme.gap
        y: description.active ? 8 : 3
        width: parent.width - 2 * x
        height: description.active ? 56 : parent.height
        scale: 0.6 + 0.4 * banner.reveal
        color: description.active ? Theme.gold : Theme.text
        fontSize: description.active ? 52 : 66
    }
    Body {
        id: description
        objectName: "Description"
        x: Theme.gap
        y: 60
        width: parent.width - 2 * x
        height: 64
        scale: title.scale
        wrap: true
        autoSize: true
        lineHeight: 0.95
        color: Theme.text
        fontSize: 26
    }
}
