import QtQuick
import Tindral

// The glassy plate behind the figures of the match's top bar. `glow` lights its rim in `tone`.
Surface {
    id: plate

    property real glow: 0
    property color tone: Theme.positive
    // A ramp whose colour the rim takes in place of `tone`, for a tone that changes every frame.
    property ColourRamp toneRamp: null
    // The colours without glow (the plate's colours are the glow's to write).
    property color topAtRest: Theme.panelTop
    property color bottomAtRest: Qt.darker(Theme.panelBottom, 1.15)
    property color rimAtRest: Theme.outline

    radius: 26
    border.width: 2 + glow

    // The glow's colours are worked out in C++, so that the glow's animation makes no garbage for the script engine.
    ColourRamp {
        stops: [plate.topAtRest, Theme.lit(Theme.blue, 0.08)]
        at: 0.75 * plate.glow
        target: plate
        property: "topColor"
    }
    ColourRamp {
        stops: [plate.bottomAtRest, Theme.midnight]
        at: 0.6 * plate.glow
        target: plate
        property: "bottomColor"
    }
    ColourRamp {
        stops: [plate.rimAtRest, plate.toneRamp ? plate.toneRamp : plate.tone]
        at: plate.glow
        target: plate
        property: "border.color"
    }

    Rectangle {
        x: 5
        y: 5
        width: parent.width - 2 * x
        height: parent.height * 0.42
        radius: plate.radius - 4
        gradient: Gradient {
            GradientStop { position: 0; color: "#22ffffff" }
            GradientStop { position: 1; color: "#00ffffff" }
        }
    }
}
