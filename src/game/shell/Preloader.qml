import QtQuick
import Tindral

// Covers everything while a scene loads.
Node {
    id: root
    objectName: "Preloader"
    anchors.fill: parent
    z: 950

    Script {
        type: "PreloaderView"
        property Item m_preloaderBar: bar
        property Item m_loadingText: bar.label
        property Item m_loadingTextBlack: bar.darkLabel
        property Animator m_animator: animator
    }
    Animator {
        id: animator
        initial: "Shown"

        Clip {
            name: "Shown"
            PropertyAction { target: root; property: "opacity"; value: 1 }
        }
        Clip {
            name: "Out"
            NumberAnimation { target: root; property: "opacity"; to: 0; duration: Theme.slow; easing.type: Easing.InQuad }
            ClipEvent { handler: "OnHidden" }
        }
    }
    TitleBackdrop {
        LoaderProgress {
            id: bar
            objectName: "LoadingBar"
            anchors.horizontalCenter: parent.horizontalCenter
            y: parent.height / 2 + 390
            width: 820
            height: 44
        }
    }
}
