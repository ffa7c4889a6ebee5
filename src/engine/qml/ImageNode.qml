import QtQuick
import Tindral

// An object with an `Image` component that draws nothing: what stands inside it shows these values its own way.
// It is a Node, and its values are those of `ImageItem`: `sprite`, `tint` ("white"), `fill` (1), `greyscale`, `uvOffset` ("0,0") and
// `uvSize` ("1,1"), and `lateChanges`: a change of sprite is read off the main thread too, as the first is, and shows a
// frame or two later (for large pictures that change while nobody looks closely, such as the cue between turns).
// The component writes `spriteUrl`, which it gives only once the picture is first shown, `nativeSize` and
// `imageShown`.
ImageItem {
    implicitWidth: nativeWidth
    implicitHeight: nativeHeight
    onSpriteChanged: component.call("spriteChanged")
    onShownWithoutUrl: component.call("shown")
    onImageShownChanged: if (imageShown && !hasSpriteUrl) component.call("shown")

    Script {
        id: component
        type: "Image"
    }
}
