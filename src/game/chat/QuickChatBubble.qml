import QtQuick
import Tindral

// What a player says. It has no size of its own: its tail points up at its position, and the balloon grows from there
// towards the middle of the screen, so that the controls at the screen's edges stay in sight.
Node {
    id: bubble

    property string sprite
    property string phrase
    // The balloon grows to the left of its tail, as on the right-hand player's side.
    property bool leftward: false
    readonly property real tailInset: 60

    active: false

    Script { type: "BasicAnimationHandler" }
    Animator {
        initial: "Show"

        Clip {
            name: "Show"
            NumberAnimation { target: balloon; property: "scale"; from: 0; to: 1; duration: 260; easing.type: Easing.OutBack }
            SequentialAnimation {
                loops: 3
                NumberAnimation { target: figure; property: "rotation"; to: -9; duration: 200; easing.type: Easing.OutSine }
                NumberAnimation { target: figure; property: "rotation"; to: 9; duration: 400; easing.type: Easing.InOutSine }
                NumberAnimation { target: figure; property: "rotation"; to: 0; duration: 200; easing.type: Easing.InSine }
            }
            PauseAnimation { duration: 160 }
            NumberAnimation { target: balloon; property: "scale"; to: 0; duration: 180; easing.type: Easing.InBack }
            ClipEvent { handler: "DoneAnimation" }
        }
    }

    Item {
        id: balloon
        x: bubble.leftward ? bubble.tailInset - width : -bubble.tailInset
        y: 14
        width: bubble.phrase ? words.implicitWidth + 64 : 164
        height: bubble.phrase ? 84 : 164
        transformOrigin: bubble.leftward ? Item.TopRight : Item.TopLeft
        visible: bubble.phrase !== "" || bubble.sprite !== ""

        Rectangle { anchors.fill: parent; anchors.topMargin: 6; anchors.bottomMargin: -6; radius: 36; color: "#55000000" }
        Rectangle { x: (bubble.leftward ? parent.width - bubble.tailInset : bubble.tailInset) - width / 2; y: -11; width: 30; height: 30; rotation: 45; radius: 4; color: Theme.text; antialiasing: true }
        Rectangle { anchors.fill: parent; radius: 36; color: Theme.text }
        Picture { id: figure; anchors.fill: parent; anchors.margins: 8; sprite: bubble.sprite }
        Body { id: words; anchors.centerIn: parent; text: bubble.phrase; wrap: false; color: Theme.panelBottom; fontSize: 38; font.bold: true }
    }
}
