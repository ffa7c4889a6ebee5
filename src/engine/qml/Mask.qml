import QtQuick

// Cuts its children to its rectangle, for the eye and for the pointer. With a radius the eye sees round corners.
Node {
    id: mask

    property real radius: 0

    clip: true
    layer.enabled: radius > 0 && GraphicsInfo.api !== GraphicsInfo.Software
    layer.smooth: true
    layer.effect: Material {
        readonly property point extent: Qt.point(mask.width, mask.height)
        readonly property real radius: mask.radius

        shader: "rounded"
    }
}
