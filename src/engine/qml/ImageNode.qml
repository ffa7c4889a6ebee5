import QtQuick
import Tindral

// An object with an `Image` component that draws nothing: what stands inside it shows these values its own way.
// It is a Node, and its values are those of `ImageItem`: `sprite`, `tint` ("white"), `fill` (1), `greyscale`, `uvOffset` ("0,0") and
// `uvSize` ("1,1"), and `lateChanges`: a change of sprite is read off the main thread too, as the first is, and shows a
// frame or two later (for large pictures that change while nobody looks closely, such as the cue between turns).
// The component writes `spriteUrl`, which it gives only once the picture is first shown, `nativeSize`, which is the
// implicit size unless QML gives one, and `imageShown`; the item tells it of a new sprite and of its first showing.
ImageItem {
    Script {
        type: "Image"
    }
}
