import QtQuick
import Tindral

// One statistic of a cue: its symbol and name, its value and a bar. Code fills it through PropertySpecs.
Node {
    id: meter

    property alias glyph: symbol.name
    property alias term: caption.term
    property alias tone: bar.tone

    implicitWidth: 400
    implicitHeight: 72

    Script {
        type: "PropertySpecs"
        property Script m_meterProgress: fill
        property Item m_valueInfo: value
    }
    Script {
        id: fill
        type: "CustomProgressMeter"
        property Item m_progress: bar
    }

    Glyph {
        id: symbol
        anchors.verticalCenter: parent.verticalCenter
        size: 56
        tint: meter.tone
    }
    Caption {
        id: caption
        anchors { left: bar.left; right: value.left; bottom: bar.top; bottomMargin: 6 }
        horizontalAlignment: Text.AlignLeft
    }
    Heading {
        id: value
        anchors { right: parent.right; verticalCenter: caption.verticalCenter }
        width: 110
        horizontalAlignment: Text.AlignRight
        fontSize: 40
    }
    ProgressBar {
        id: bar
        anchors { left: symbol.right; leftMargin: Theme.smallGap; right: parent.right; bottom: parent.bottom; bottomMargin: 4 }
        height: 24
        fill: 0
    }
}
