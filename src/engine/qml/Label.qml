import QtQuick
import Tindral

// A text in the game's own markup, or a term. One line shrinks to a width that it is given; with `wrap` it breaks.
// It is a Node, and its texts, colours and layout are those of `LabelItem`: `text`, `term`, `fontSize` (32), `color`
// ("white"), `shadowColor` ("#80000000"), `horizontalAlignment` and `verticalAlignment` (centred), `font`,
// `lineHeight`, `wrap`, `autoSize` (whether the text shrinks to fit; the opposite of `wrap` unless given), `shadow` (a
// hard shadow this far below the letters) and `preferredWidth` and `preferredHeight` (the room that the text wants at
// its full font size); the component writes `shownText`, `styled` and `textShown`. The item places its line itself.
LabelItem {
    Script {
        type: "Text"
    }

    Text {
        minimumPixelSize: 14
    }
}
