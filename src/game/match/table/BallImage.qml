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
        // Plain numbers: a vector made in a binding would be garbage for the script engine at every move of the ball.
        readonly property real mulX1: ball._vMulX1
        readonly property real mulX2: ball._vMulX2
        readonly property real mulX3: ball._vMulX3
        readonly property real mulY1: ball._vMulY1
        readonly property real mulY2: ball._vMulY2
        readonly property real mulY3: ball._vMulY3
        readonly property real mulZ1: ball._vMulZ1
        readonly property real mulZ2: ball._vMulZ2
        readonly property real mulZ3: ball._vMulZ3
        readonly property real shadingDistanceX: ball._vShadingDistanceX
        readonly property real shadingDistanceY: ball._vShadingDistanceY
        readonly property real environmentRotation: ball._vENVMapRotation
        readonly property real diameter: Math.max(ball._vDiameter, 1)
        readonly property real fade: ball._vFade

        anchors.fill: parent
        anchors.margins: -1
        scale: 0.75 + 0.25 * fade
        opacity: ball.tintAlpha
        visible: ball.imageShown
        shader: "ball"
    }
}
