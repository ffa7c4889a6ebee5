import QtQuick
import Tindral

// Small, quiet text.
Label {
    color: Theme.quietText
    fontSize: Theme.captionSize
    font.family: Theme.bodyFont
    font.weight: Font.Bold
}
