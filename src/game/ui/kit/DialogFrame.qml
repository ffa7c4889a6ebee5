import QtQuick
import Tindral

// Dims the screen and eases a titled panel in. Children go inside the panel, below the title; Scripts land on the frame.
Node {
    id: frame

    default property alias contents: content.data
    property real panelWidth: 960
    property real panelHeight: 640
    property real padding: Theme.margin
    property alias title: heading.text
    property alias term: heading.term
    property bool titled: true
    property color accent: Theme.blue
    property bool closable: true
    // Whether a tap beside the panel also raises `closeClicked`.
    property bool dismissible: false
    property bool dimmed: true
    // 0 is away and 1 in place. Turn `easesIn` off where the clips of an Animator drive it.
    property real reveal: 1
    property bool easesIn: true

    readonly property alias titleLabel: heading
    readonly property alias closeButton: close
    readonly property alias panel: panel

    signal closeClicked

    anchors.fill: parent
    hit: true

    NumberAnimation {
        target: frame
        property: "reveal"
        running: frame.easesIn && frame.visible
        from: 0
        to: 1
        duration: Theme.normal + Theme.quick
        easing.type: Easing.OutBack
    }

    Rectangle {
        anchors.fill: parent
        visible: frame.dimmed
        color: Theme.dimmer
        opacity: frame.reveal
    }

    Pressable {
        objectName: "Outside"
        anchors.fill: parent
        active: frame.dismissible
        onClicked: frame.closeClicked()
    }

    Item {
        id: panel

        anchors.centerIn: parent
        width: frame.panelWidth
        height: frame.panelHeight
        scale: 0.82 + 0.18 * frame.reveal
        opacity: frame.reveal

        Surface {
            anchors.fill: parent
            radius: 36
            border.color: Theme.lit(Theme.outline, 0.12)
            border.width: 3
        }

        Node {
            anchors.fill: parent
            hit: true
        }

        Item {
            id: header

            x: 3
            y: 3
            width: parent.width - 6
            height: frame.titled ? 112 : 0
            visible: frame.titled

            // The clip squares off the band's lower corners.
            Item {
                anchors.fill: parent
                clip: true

                Rectangle {
                    width: parent.width
                    height: parent.height + radius
                    radius: 33
                    gradient: Gradient {
                        GradientStop { position: 0; color: Theme.lit(frame.accent, 0.08) }
                        GradientStop { position: 1; color: Qt.darker(frame.accent, 1.9) }
                    }
                }
            }

            Divider {
                y: parent.height - 1
                width: parent.width
                height: 3
                tone: Theme.gold
            }

            Heading {
                id: heading
                objectName: "Title"
                anchors.fill: parent
                // Clear of the close button by a gap, on both sides so that the title stays centred.
                anchors.leftMargin: frame.closable ? 136 : Theme.margin
                anchors.rightMargin: anchors.leftMargin
                fontSize: Theme.titleSize
            }
        }

        Item {
            id: content
            anchors.fill: parent
            anchors.margins: frame.padding
            anchors.topMargin: header.height + frame.padding
        }

        CloseButton {
            id: close
            x: parent.width - width - 22
            y: 22
            active: frame.closable
            onClicked: frame.closeClicked()
        }
    }
}
