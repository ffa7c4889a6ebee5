import QtQuick
import Tindral

// The game's title picture, with room for a bar or a button from 340 below the middle. The start reads its pictures
// beforehand; shown again (a fresh login's loader over the shop), it reads them off the main thread, where reading them
// in the frame that showed it took the main thread some 100 ms. What stands on it (a loader's bar and words) shows at
// once, and the pictures come in behind it.
Backdrop {
    id: root

    readonly property bool whole: hall.status === Image.Ready && logo.status === Image.Ready

    onWholeChanged: if (whole) Theme.titleShown = true

    WindowPicture {
        id: hall
        anchors.centerIn: parent
        scale: Math.max(1, root.width / width, root.height / height)
        sprite: "title_hall"
        atDesignSize: true
        wanted: root.visible
        asynchronous: Theme.titleShown
    }
    Image {
        id: logo
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -190
        // Drawn with mipmaps, which the engine makes off the main thread when the address asks for them.
        source: root.visible ? Theme.spriteUrl("title_logo") + "?mipmaps" : ""
        mipmap: true
        asynchronous: Theme.titleShown

        Repeater {
            model: [Qt.point(215, 275), Qt.point(700, 470), Qt.point(480, 80), Qt.point(905, 440)]

            Image {
                id: glint

                required property point modelData
                required property int index

                x: modelData.x - width / 2
                y: modelData.y - height / 2
                scale: 0
                source: Theme.spriteUrl("fx_sparkle")

                SequentialAnimation {
                    running: root.visible
                    loops: Animation.Infinite

                    PauseAnimation { duration: 300 + 800 * glint.index }
                    NumberAnimation { target: glint; property: "scale"; from: 0; to: 1.1; duration: 250; easing.type: Easing.OutQuad }
                    NumberAnimation { target: glint; property: "scale"; to: 0; duration: 450; easing.type: Easing.InQuad }
                    PauseAnimation { duration: 2400 - 800 * glint.index }
                }
            }
        }
    }
}
