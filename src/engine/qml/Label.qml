import QtQuick
import Tindral

// A text in the game's own markup, or a term. One line shrinks to a width that it is given; with `wrap` it breaks.
// It is a Node, and its texts and colours are those of `LabelItem`: `text`, `term`, `fontSize` (32), `color` ("white"),
// `shadowColor` ("#80000000"), `horizontalAlignment` and `verticalAlignment` (centred), and `shownText`, which the
// component writes and the item hands to its line.
LabelItem {
    id: label

    property alias font: line.font
    property alias lineHeight: line.lineHeight
    property bool wrap: false
    // A wrapping label that shrinks needs a height of its own.
    property bool autoSize: !wrap
    // A hard shadow this far below the letters.
    property real shadow: 0

    // The room that the text wants at its full font size, as plain numbers: a point would make garbage for the script
    // engine in every label at each change of its text.
    readonly property real preferredWidth: line.implicitWidth
    readonly property real preferredHeight: line.implicitHeight

    // Written by the component.
    property bool styled: false
    property bool textShown: true

    visible: active && drawn
    // Where the first line stands, so that another text can stand beside it.
    baselineOffset: line.y + line.height * (1 - line.scale) / 2 + line.baselineOffset * line.scale
    implicitWidth: wrap ? 0 : line.implicitWidth
    implicitHeight: wrap && autoSize ? 0 : line.implicitHeight

    Script {
        id: component
        type: "Text"
    }

    Loader {
        x: line.x
        y: line.y + label.shadow
        width: line.width
        height: line.height
        scale: line.scale
        active: label.shadow > 0 && !label.styled
        visible: label.textShown
        opacity: label.colorAlpha
        sourceComponent: Text {
            text: label.styled ? "" : label.shownText
            textFormat: Text.PlainText
            color: label.shadowColor
            font: line.font
            fontSizeMode: line.fontSizeMode
            minimumPixelSize: line.minimumPixelSize
            lineHeight: line.lineHeight
            wrapMode: line.wrapMode
            horizontalAlignment: label.horizontalAlignment
            verticalAlignment: label.verticalAlignment
        }
    }

    Text {
        id: line

        // Text's enumerations by their numbers, in bindings that every label runs: looking one up by its type's name
        // makes garbage for the script engine. AlignLeft 1, AlignRight 2, AlignTop 32, AlignBottom 64; PlainText 0,
        // StyledText 4; FixedSize 0, Fit 3; NoWrap 0, Wrap 4.
        readonly property real across: label.horizontalAlignment === 1 ? 0
                                     : label.horizontalAlignment === 2 ? 1 : 0.5
        readonly property real down: label.verticalAlignment === 32 ? 0
                                   : label.verticalAlignment === 64 ? 1 : 0.5
        // Qt lowers a whole line by the gap above a sprite in it, and sprites are nine tenths of the font's size.
        readonly property real sag: !label.wrap && label.styled && label.showsPicture && lineCount === 1
                                    ? (height - 0.9 * label.fontSize) / 2 : 0

        x: (label.width - width * scale) * across - width * (1 - scale) / 2
        y: (label.height - height * scale) * down - height * (1 - scale) / 2 - sag * scale
        width: label.wrap ? label.width : implicitWidth
        height: label.wrap && label.autoSize ? label.height : implicitHeight
        scale: label.autoSize && !label.wrap && width > label.width && label.width > 0 ? label.width / width : 1
        visible: label.textShown
        // The text is the label's `shownText`, which the item writes.
        textFormat: label.styled ? 4 : 0
        color: label.color
        linkColor: label.color
        font.family: "Lato"
        font.pixelSize: Math.max(1, Math.round(label.fontSize))
        fontSizeMode: label.wrap && label.autoSize ? 3 : 0
        minimumPixelSize: 14
        wrapMode: label.wrap ? 4 : 0
        horizontalAlignment: label.horizontalAlignment
        verticalAlignment: label.verticalAlignment
    }
}
