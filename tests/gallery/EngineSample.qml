import QtQuick
import Tindral

// A little of everything that the engine offers, for the driver's own journeys.
Node {
    id: root

    anchors.fill: parent

    component SampleButton: Pressable {
        id: button

        property alias text: caption.text

        width: 400
        height: 100

        Rectangle {
            anchors.fill: parent
            radius: 20
            color: !button.interactable ? "#46506a" : button.pressed ? "#157a34" : "#1fa347"
        }
        Label { id: caption; anchors.centerIn: parent; fontSize: 40 }
    }

    Script {
        id: view

        property Item m_status: status
        property Item m_launches: launches
        property Item m_name: name
        property Item m_cover: cover
        property Animator m_animator: animator

        type: "EngineSampleView"
    }

    Animator {
        id: animator

        Clip {
            name: "Roll"
            trigger: "roll"
            NumberAnimation { target: ball; property: "x"; from: 700; to: 1100; duration: 1000 }
            ClipEvent { handler: "OnRolled" }
        }
    }

    Label { id: status; objectName: "Status"; x: 100; y: 60; fontSize: 56; text: "Ready" }
    Label { id: launches; objectName: "Launches"; x: 1400; y: 70; fontSize: 40 }

    Column {
        x: 100
        y: 200
        spacing: 30

        SampleButton { objectName: "Roll"; text: "Roll the ball"; onClicked: view.call("OnClickRoll") }
        SampleButton { objectName: "Shut"; text: "Cover all"; onClicked: view.call("OnClickCover", true) }
        SampleButton { objectName: "Locked"; text: "Locked"; interactable: false; onClicked: view.call("Show", "Unlocked") }
        // Lets a test cause a fault.
        SampleButton { objectName: "Call"; active: name.text === "Missing"; text: "Call it"; onClicked: view.call(name.text) }
        Editable {
            id: name

            objectName: "Name"
            width: 400
            height: 80
            padding: 20

            Rectangle { anchors.fill: parent; z: -1; radius: 12; color: "#070b18" }
        }
    }

    Node {
        id: ball

        objectName: "Ball"
        x: 700
        y: 260
        width: 120
        height: 120

        Rectangle { anchors.fill: parent; radius: 60; color: "white" }
        Particles { sprite: "icon_gold"; rate: 40; lifetime: 1.2; speed: 180; size: 48; endScale: 0.3; spin: 90 }
    }

    // Plain, then through the picture shader: grey, tinted and partly filled.
    Row {
        x: 600
        y: 800
        spacing: 20

        Picture { sprite: "icon_gold"; width: 170; height: 170 }
        Picture { sprite: "icon_gold"; width: 170; height: 170; greyscale: true }
        Picture { sprite: "icon_gold"; width: 170; height: 170; tint: "#ff6060" }
        Picture { sprite: "icon_gold"; width: 170; height: 170; fill: 0.7; fillMode: Picture.Clockwise }
    }

    Scroller {
        objectName: "List"
        x: 1400
        y: 200
        width: 400
        height: 700
        content: rows

        Node {
            id: rows

            width: 400
            height: 20 * 120
            pivot: "0,1"
            anchorMin: "0,1"

            Repeater {
                model: 20

                SampleButton {
                    required property int index

                    objectName: "Row"
                    y: index * 120
                    text: "Row " + (index + 1)
                    onClicked: view.call("Show", text + " chosen")
                }
            }
        }
    }

    Pressable {
        id: cover

        objectName: "Cover"
        anchors.fill: parent
        active: false
        onClicked: view.call("OnClickCover", false)

        Rectangle { anchors.fill: parent; color: "#a0000000" }
    }
}
