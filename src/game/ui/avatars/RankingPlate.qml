import QtQuick
import Tindral

// A place such as 21st, with the suffix raised, on a plate as wide as both.
Node {
    id: plate

    readonly property alias number: number
    readonly property alias suffix: suffix

    implicitWidth: Math.max(height * 1.3, number.width + suffix.width + height * 0.6)
    implicitHeight: 56

    Surface {
        anchors.fill: parent
        radius: height / 2
        border.color: Theme.gold
    }
    Heading {
        id: number
        x: (plate.width - width - suffix.width) / 2
        anchors.verticalCenter: parent.verticalCenter
        fontSize: plate.height * 0.76
    }
    OrdinalSuffix {
        id: suffix
        number: plate.number
        raisedY: plate.height * 0.12
        raisedColor: Theme.gold
        raisedSize: plate.height * 0.42
    }
}
