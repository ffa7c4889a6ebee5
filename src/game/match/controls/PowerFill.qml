import QtQuick
import Tindral

// The part of the power bar above the notch. The colours belong to the bar, so the fill reddens as it grows.
Node {
    id: fill

    property real fullHeight
    property color weak
    property color middling
    property color strong

    pivot: "0.5,1"
    clip: true

    Script {
        type: "MaskResize"
        property Item m_source: fill
        property Item m_target: chevrons
    }

    Rectangle {
        width: fill.width
        height: fill.fullHeight
        radius: 8
        gradient: Gradient {
            GradientStop { position: 0; color: fill.weak }
            GradientStop { position: 0.5; color: fill.middling }
            GradientStop { position: 1; color: fill.strong }
        }
    }
    Picture {
        id: chevrons
        width: fill.width
        pivot: "0.5,1"
        anchorMin: "0.5,1"
        sprite: "power_chevrons"
        fit: Picture.Stretch
        opacity: 0.22

        Script {
            type: "TextureScroll"
            property Item m_cRawImage: chevrons
            property real m_vXSpeed: 0
            property real m_vYSpeed: 1.5
        }
    }
}
