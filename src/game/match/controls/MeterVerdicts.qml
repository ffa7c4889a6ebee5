import QtQuick
import Tindral

// The skill meter's word on a release. It stands apart from the bar, which is gone as soon as the shot is taken.
Node {
    readonly property Item perfect: perfectWord
    readonly property Item unsteady: unsteadyWord
    readonly property Item miss: missWord

    // The meter shows a word for a moment only; it lingers so that it can be read.
    component Verdict: Heading {
        id: word

        anchors.verticalCenter: parent.verticalCenter
        active: false
        shows: opacity > 0
        opacity: active ? 1 : 0
        scale: 0.8 + 0.2 * opacity
        fontSize: Theme.titleSize

        Behavior on opacity { NumberAnimation { duration: word.opacity > 0.5 ? 700 : Theme.quick; easing.type: Easing.InCubic } }
    }

    Verdict { id: perfectWord; term: "TABLE_PERFECT"; color: "#9dffb0" }
    Verdict { id: unsteadyWord; term: "TABLE_UNSTEADY"; color: Theme.gold }
    Verdict { id: missWord; term: "TABLE_MISS"; color: Theme.negative }
}
