import QtQuick
import Tindral

// One of the white symbols of assets/art/ui/glyphs.py; colour it with `tint`.
Picture {
    property string name
    property real size: 48

    width: size
    height: size
    sprite: name ? "glyph_" + name : ""
}
