import QtQuick
import Tindral

IconButton {
    objectName: "Close"
    glyph: "close"
    size: 76
    tone: Theme.red
}
