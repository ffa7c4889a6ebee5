import QtQuick
import Tindral

// A large picture read no larger than the window shows it: covering the window, and with `atDesignSize` at least at the
// window's scale of its own size (for a picture drawn at its size in the design). Its texture then holds the window's
// pixels, not the file's. A window that grows reads it again at the new size; one that shrinks keeps what it has.
Image {
    id: picture

    required property string sprite
    property bool atDesignSize: false
    // Whether it is to be read at all.
    property bool wanted: true

    // The window's size alone: the window itself, handed to the script engine, would make every collection walk all its
    // items.
    readonly property size windowPixels: Window.width > 0 && Window.height > 0
        ? Qt.size(Math.ceil(Window.width * Screen.devicePixelRatio), Math.ceil(Window.height * Screen.devicePixelRatio))
        : Qt.size(0, 0)
    // The largest window so far.
    property size readFor: Qt.size(0, 0)

    function grow() {
        if (windowPixels.width > readFor.width || windowPixels.height > readFor.height)
            readFor = Qt.size(Math.max(readFor.width, windowPixels.width), Math.max(readFor.height, windowPixels.height));
    }

    onWindowPixelsChanged: grow()
    Component.onCompleted: grow()
    source: wanted && readFor.width > 0
        ? Theme.shownSpriteUrl(sprite, readFor, atDesignSize ? Math.min(readFor.width / 1920, readFor.height / 1080) : 0)
        : ""
}
