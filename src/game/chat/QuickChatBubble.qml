import QtQuick
import Tindral

// What a player says. It has no size of its own: its tail points up at its position, and the balloon grows from there
// towards the middle of the screen, so that the controls at the screen's edges stay in sight.
Node {
    id: bubble

    property string phrase
    // Whether one of its pictures shows: the receiver sets it as it picks the picture of an item.
    property bool picture: false
    // Every picture item and the sound it makes: a special emoji sounds like the base emoji it stands in for, and the
    // one that stands in for none is silent.
    readonly property var pictures: [
        [1, "sfx_emoji_1"], [2, "sfx_emoji_2"], [3, "sfx_emoji_3"], [4, "sfx_emoji_4"], [5, "sfx_emoji_5"],
        [6, "sfx_emoji_6"], [7, "sfx_emoji_7"], [8, "sfx_emoji_8"], [18, "sfx_emoji_2"], [19, "sfx_emoji_5"],
        [20, "sfx_emoji_3"], [21, "sfx_emoji_8"], [22, "sfx_emoji_6"], [23, "sfx_emoji_5"], [24, "sfx_emoji_2"],
        [25, ""], [26, "sfx_emoji_4"], [27, "sfx_emoji_3"], [28, "sfx_emoji_6"], [29, "sfx_emoji_7"],
        [30, "sfx_emoji_5"], [31, "sfx_emoji_2"], [32, "sfx_emoji_5"], [33, "sfx_emoji_5"], [34, "sfx_emoji_5"],
        [35, "sfx_emoji_6"], [36, "sfx_emoji_6"], [37, "sfx_emoji_2"], [38, "sfx_emoji_2"], [39, "sfx_emoji_2"],
        [40, "sfx_emoji_3"], [41, "sfx_emoji_7"], [42, "sfx_emoji_7"], [43, "sfx_emoji_7"]
    ]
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
        visible: bubble.phrase !== "" || bubble.picture

        Rectangle { anchors.fill: parent; anchors.topMargin: 6; anchors.bottomMargin: -6; radius: 36; color: "#55000000" }
        Rectangle { x: (bubble.leftward ? parent.width - bubble.tailInset : bubble.tailInset) - width / 2; y: -11; width: 30; height: 30; rotation: 45; radius: 4; color: Theme.text; antialiasing: true }
        Rectangle { anchors.fill: parent; radius: 36; color: Theme.text }
        Item {
            id: figure
            anchors.fill: parent
            anchors.margins: 8

            Repeater {
                model: bubble.pictures
                QuickChatSlot { required property var modelData; anchors.fill: parent; item: modelData[0]; sound: modelData[1] }
            }
        }
        Body { id: words; anchors.centerIn: parent; text: bubble.phrase; wrap: false; color: Theme.panelBottom; fontSize: 38; font.bold: true }
    }
}
