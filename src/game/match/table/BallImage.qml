import QtQuick
import Tindral

// A ball's face drawn as a lit sphere; `BallMaterial` writes the inputs.
ImageNode {
    id: ball

    property real _vMulX1: -1
    property real _vMulX2: 0
    property real _vMulX3: 0
    property real _vMulY1: 0
    property real _vMulY2: -1
    property real _vMulY3: 0
    property real _vMulZ1: 0
    property real _vMulZ2: 0
    property real _vMulZ3: 1
    property real _vDiameter: width
    property real _vENVMapRotation: 0
    property real _vShadingDistanceX: 0
    property real _vShadingDistanceY: 0
    property real _vFade: 1

    sprite: "ball_face_0"

    Image {
        id: faceImage
        source: ball.spriteUrl
        mipmap: true
        visible: false
    }

    Material {
        readonly property Image face: faceImage
        readonly property vector3d rowX: Qt.vector3d(ball._vMulX1, ball._vMulX2, ball._vMulX3)
        readonly property vector3d rowY: Qt.vector3d(ball._vMulY1, ball._vMulY2, ball._vMulY3)
        readonly property vector3d rowZ: Qt.vector3d(ball._vMulZ1, ball._vMulZ2, ball._vMulZ3)
        readonly property point shadingDistance: Qt.point(ball._vShadingDistanceX, ball._vShadingDistanceY)
        readonly property real environmentRotation: ball._vENVMapRotation
        readonly property real diameter: Math.max(ball._vDiameter, 1)
        readonly property real fade: ball._vFade

        anchors.fill: parent
        anchors.margins: -1
        scale: 0.75 + 0.25 * fade
        opacity: ball.tint.a
        visible: ball.imageShown
        shader: "ball"
    }
}
