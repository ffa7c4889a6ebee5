import QtQuick
import Tindral

// A part of the table's skin. The skin follows the cue in play, so a new one fades in over the last.
ImageNode {
    id: part

    property bool flipX: false
    property bool flipY: false

    // The old picture stays under the new one while it fades in, so the new one may come from the reader thread.
    lateChanges: true

    onSpriteUrlChanged: {
        previous.source = current.source;
        current.source = spriteUrl;
        if (visible && previous.status === Image.Ready)
            change.restart();
    }

    Image {
        id: previous
        anchors.fill: parent
        mirror: part.flipX
        mirrorVertically: part.flipY
        mipmap: true
        visible: change.running
    }

    Image {
        id: current
        anchors.fill: parent
        mirror: part.flipX
        mirrorVertically: part.flipY
        mipmap: true

        NumberAnimation on opacity { id: change; running: false; from: 0; to: 1; duration: Theme.slow }
    }
}
