import QtQuick

// An object with an `Image` component that draws nothing: what stands inside it shows these values its own way.
Node {
    property string sprite
    property color tint: "white"
    property real fill: 1
    property bool greyscale: false
    // Plain values rather than calls to Qt.point, which would make garbage for the script engine in every picture.
    property point uvOffset: "0,0"
    property point uvSize: "1,1"
    // A change of sprite is read off the main thread too, as the first is, and shows a frame or two later: for large
    // pictures that change while nobody looks closely, such as the cue between turns.
    property bool lateChanges: false

    // Written by the component, which gives the address only once the picture is first shown.
    property url spriteUrl
    property point nativeSize
    property bool imageShown: true
    // Read once each time the size changes: reading a point makes garbage for the script engine.
    readonly property real nativeWidth: nativeSize.x
    readonly property real nativeHeight: nativeSize.y

    implicitWidth: nativeWidth
    implicitHeight: nativeHeight
    onSpriteChanged: component.call("spriteChanged")
    onVisibleChanged: if (visible && spriteUrl == "") component.call("shown")
    onImageShownChanged: if (imageShown && spriteUrl == "") component.call("shown")

    Script {
        id: component
        type: "Image"
    }
}
