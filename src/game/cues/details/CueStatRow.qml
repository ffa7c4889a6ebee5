import QtQuick
import Tindral

// One statistic of a cue: its bar now, the gain of the next level over it, and the most it can reach.
Node {
    id: row

    property string glyph: "power"

    implicitWidth: 620
    implicitHeight: 64

    Script {
        type: "CueProperties"
        property Item m_progressBarActual: actual
        property Item m_progressPrediction: prediction
        property Item m_progressBarMax: maximum
        property Item m_labelInfo: label
        property Item m_estimateValueInfo: estimate
        property Item m_finalValueInfo: value
        property Item m_particleLightSweepContainer: sweep
    }

    Glyph { id: icon; y: 8; size: 48; name: row.glyph; tint: Theme.quietText }
    Body { id: label; objectName: "Label"; x: 58; width: 170; height: parent.height; horizontalAlignment: Text.AlignLeft; fontSize: 30 }

    Item {
        id: bars
        x: 232
        y: 18
        width: parent.width - x - 112
        height: 28
        clip: true

        ProgressBar { id: maximum; anchors.fill: parent; tone: Qt.alpha(Theme.quietText, 0.35) }
        ProgressBar { id: prediction; anchors.fill: parent; track: false; tone: Theme.positive }
        ProgressBar { id: actual; anchors.fill: parent; track: false; tone: Theme.gold }

        Node {
            id: sweep
            anchors.fill: parent
            active: false

            Picture {
                id: shine
                width: 80
                height: parent.height
                fit: Picture.Stretch
                sprite: "fx_shine"
                opacity: 0.3

                NumberAnimation on x {
                    running: sweep.visible
                    loops: Animation.Infinite
                    from: -120
                    to: bars.width + 200
                    duration: 2200
                }
            }
        }
    }

    Heading { id: value; objectName: "Value"; x: parent.width - 104; width: 56; height: parent.height; fontSize: 40 }
    Body { id: estimate; objectName: "Gain"; x: parent.width - 48; width: 48; height: parent.height; fontSize: 26; color: Theme.positive; font.weight: Font.Black }
}
