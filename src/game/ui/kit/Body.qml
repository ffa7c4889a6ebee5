import QtQuick
import Tindral

// Running text and names. Give it a width and `wrap` for more than one line.
Label {
    color: Theme.softText
    fontSize: Theme.bodySize
    font.family: Theme.bodyFont
    font.weight: wrap ? Font.Medium : Font.Bold
    lineHeight: wrap ? 1.1 : 1
}
