import QtQuick
import Tindral

// One of the white symbols of assets/art/ui/glyphs.py; colour it with `tint`. Its values are those of `GlyphItem`:
// `name`, and `size` (48), which is its width and height unless it is given either.
GlyphItem {
    drawsSprite: true

    Script {
        type: "Image"
    }
}
