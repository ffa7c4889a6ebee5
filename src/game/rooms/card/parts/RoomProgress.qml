import QtQuick
import Tindral

// The bar of a room's cue case. It swells while it fills.
Node {
    id: bar

    property bool enlarged: false

    objectName: "RoomProgress"
    implicitHeight: 38

    Script {
        property Item currentProgressLightGreenBar: made
        property Item shouldBeProgressDarkGreenBar: next
        property Item m_boost_bar: boosted
        property Item barOuterShine: shine
        property Item progressCountInfo: percent

        type: "RoomProgressBar"
    }

    Item {
        anchors.centerIn: parent
        width: bar.width + (height - bar.height) / 2
        height: bar.enlarged ? bar.height * 1.4 : bar.height

        Behavior on height {
            NumberAnimation { duration: Theme.normal; easing.type: Easing.OutBack }
        }

        Node {
            id: shine

            objectName: "Shine"
            anchors.fill: parent
            active: false

            // Three rings, each wider and fainter than the one before.
            Rectangle { anchors.fill: parent; anchors.margins: -3; radius: height / 2; color: Qt.alpha(Theme.gold, 0.9) }
            Rectangle { anchors.fill: parent; anchors.margins: -6; radius: height / 2; color: Qt.alpha(Theme.gold, 0.9 / 4) }
            Rectangle { anchors.fill: parent; anchors.margins: -9; radius: height / 2; color: Qt.alpha(Theme.gold, 0.9 / 7) }

            SequentialAnimation on opacity {
                running: shine.visible
                loops: Animation.Infinite

                NumberAnimation { from: 1; to: 0.35; duration: 800; easing.type: Easing.InOutSine }
                NumberAnimation { to: 1; duration: 800; easing.type: Easing.InOutSine }
            }
        }

        FillBar { anchors.fill: parent; fill: 0 }
        FillBar { id: boosted; objectName: "Boosted"; anchors.fill: parent; active: false; track: false; tone: Theme.purple; opacity: 0.6 }
        FillBar { id: next; objectName: "Next"; anchors.fill: parent; fill: 0; track: false; tone: Theme.green; opacity: 0.32 }
        FillBar { id: made; objectName: "Made"; anchors.fill: parent; fill: 0; track: false; tone: "#35c455" }

        Body {
            id: percent
            objectName: "Percent"
            anchors.fill: parent
            color: Theme.text
            fontSize: Theme.captionSize
            font.weight: Font.Black
            shadow: 2
            shadowColor: "#b0000000"
        }
    }
}
