import QtQuick
import Tindral

// The hand beside a cue ball that may be moved, in a layer whose centre is the table's.
Node {
    id: layerRoot

    property Script cueScript
    readonly property Script view: handScript

    ImageNode {
        id: shadow
        width: hand.width
        height: hand.height

        Picture {
            x: glove.x
            y: glove.y
            width: glove.width
            height: glove.height
            scale: glove.scale
            sprite: "table_hand"
            tint: Qt.rgba(0, 0, 0, 0.25 * shadow.tintAlpha)
            drawn: shadow.imageShown
        }
    }

    ImageNode {
        id: hand
        objectName: "Hand"

        property bool gripping: false

        // Large enough to be taken hold of by the ball as well.
        width: 130
        height: 110
        drawn: imageShown

        Script {
            id: handScript
            type: "HandScript"
            property Item m_cHandImage: hand
            property Item m_cHandShadowImage: shadow
            property Script m_cCueScript: layerRoot.cueScript
        }

        Rectangle {
            id: halo

            // Around the ball, which lies at HandScript::offset from the centre.
            x: hand.width / 2 - 30 - radius
            y: hand.height / 2 - 10 - radius
            width: 2 * radius
            height: 2 * radius
            radius: 34
            color: "transparent"
            border.color: "white"
            border.width: 3
            antialiasing: true
            visible: hand.tintAlpha === 1 && !hand.gripping

            ParallelAnimation {
                running: halo.visible
                loops: Animation.Infinite
                NumberAnimation { target: halo; property: "scale"; from: 0.8; to: 1.5; duration: 1200; easing.type: Easing.OutQuad }
                NumberAnimation { target: halo; property: "opacity"; from: 0.8; to: 0; duration: 1200 }
            }
        }

        Image {
            id: glove
            x: 42
            y: 32
            width: 88
            height: 88
            source: Theme.spriteUrl("table_hand")
            mipmap: true
            asynchronous: true
            opacity: hand.tintAlpha
            scale: hand.gripping ? 0.88 : 1

            Behavior on scale { NumberAnimation { duration: Theme.quick } }
        }
    }
}
