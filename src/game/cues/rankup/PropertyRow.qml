import QtQuick
import Tindral

// One statistic of a ranked-up cue: the bar grows to the next level's value as the gain counts down.
Node {
    id: row

    property string glyph: "power"

    implicitWidth: 700
    implicitHeight: 62

    Script {
        type: "PropertyDetails"
        property Item m_predictionBar: prediction
        property Item m_currentBar: current
        property Item m_barMax: maximum
        property Item m_predictionInfo: gain
        property Item m_propertyInfo: value
        property Item m_labelInfo: label
    }

    Glyph { y: 8; size: 46; name: row.glyph; tint: Theme.quietText }
    Body { id: label; x: 56; width: 170; height: parent.height; horizontalAlignment: Text.AlignLeft; fontSize: 30 }

    Item {
        x: 230
        y: 17
        width: parent.width - x - 150
        height: 28

        ProgressBar { id: maximum; anchors.fill: parent; tone: Qt.alpha(Theme.quietText, 0.35) }
        ProgressBar { id: prediction; anchors.fill: parent; track: false; tone: Theme.positive }
        ProgressBar { id: current; anchors.fill: parent; track: false; tone: Theme.gold }
    }

    Heading { id: value; objectName: "Value"; x: parent.width - 140; width: 80; height: parent.height; fontSize: 40 }
    Body { id: gain; objectName: "Gain"; x: parent.width - 60; width: 60; height: parent.height; fontSize: 26; color: Theme.positive; font.weight: Font.Black }
}
