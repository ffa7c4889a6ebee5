import QtQuick
import Tindral

// Titles and figures, in capitals.
Label {
    fontSize: Theme.headingSize
    font.family: Theme.headingFont
    font.weight: Font.Bold
    font.letterSpacing: fontSize / 40
    shadow: Math.round(fontSize / 18)
}
