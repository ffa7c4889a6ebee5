import QtQuick

// Cuts its children to its rectangle, for the eye and for the pointer. With a radius the eye sees round corners.
Node {
    id: mask

    property real radius: 0
    // The canvas is drawn at the window's scale of the design size, so a layer of the mask's own size would hold more
    // pixels than the window shows of it (2.25 times as many in a 1280 x 720 window), each one drawn and kept. It is made
    // at the size it is shown instead (in the screen's pixels), and never above its own size, as before. (The window is
    // asked for its size alone: handed to the script engine itself, it would make every collection walk all its items.)
    readonly property real shownScale: Window.width > 0 && Window.height > 0
        ? Math.min(1, Screen.devicePixelRatio * Math.min(Window.width / 1920, Window.height / 1080)) : 1

    clip: true
    layer.enabled: radius > 0 && GraphicsInfo.api !== GraphicsInfo.Software
    layer.smooth: true
    layer.textureSize.width: Math.ceil(width * shownScale)
    layer.textureSize.height: Math.ceil(height * shownScale)
    layer.effect: Material {
        readonly property point extent: Qt.point(mask.width, mask.height)
        readonly property real radius: mask.radius

        shader: "rounded"
    }
}
