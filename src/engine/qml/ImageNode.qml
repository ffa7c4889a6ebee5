import QtQuick

// An object with an `Image` component that draws nothing: what stands inside it shows these values its own way.
Node {
    property string sprite
    property color tint: "white"
    property real fill: 1
    property bool greyscale: false
    property point uvOffset: Qt.point(0, 0)
    property point uvSize: Qt.point(1, 1)
    // A change of sprite is read off the main thread too, as the first is, and shows a frame or two later: for large
    // pictures that change while nobody looks closely, such as the cue between turns.
    property bool lateChanges: false

    // Written by the component, which gives the address only once the picture is first shown.
    property url spriteUrl
    property point nativeSize
    property bool imageShown: true

    implicitWidth: nativeSize.x
    implicitHeight: nativeSize.y
    onSpriteChanged: component.call("spriteChanged")
    onVisibleChanged: if (visible && spriteUrl == "") component.call("shown")
    onImageShownChanged: if (imageShown && spriteUrl == "") component.call("shown")

    Script {
        id: component
        type: "Image"
    }
}
