import QtQuick
import Tindral

// The suffix of a place or a level, right after its number. Letters ("st", "e") are small and raised to `raisedY`;
// a sign ("." or "º") is set like the number and stands on its line.
Body {
    id: suffix

    property Label number
    property real raisedY: 0
    property real raisedSize: 17
    property color raisedColor: Theme.quietText

    readonly property bool raised: /^[a-z]+$/.test(text)

    x: number.x + number.width + 1
    y: raised ? raisedY : number.y + number.baselineOffset - baselineOffset
    color: raised ? raisedColor : number.color
    fontSize: raised ? raisedSize : number.fontSize
    font.family: raised ? Theme.bodyFont : number.font.family
    shadow: raised ? 0 : number.shadow
}
