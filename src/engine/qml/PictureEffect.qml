import QtQuick

// The shader of a shaded Picture, in its image's place once the image has been read. `ImageItem` makes it and writes
// its values: the image, the picture's own, and `crop`, the share of the image that a covering picture shows.
Material {
    property Item source
    property color tint
    property point crop
    property point uvOffset
    property point uvSize
    property real grey
    property real fill
    property real fillMode

    shader: "picture"
}
