import QtQuick
import Tindral

// A Scroller for long lists, with a `RecycleScrollView`. The pool must reach some 400 units beyond the viewport.
Node {
    id: list

    // The content, for a layout and a footer.
    default property alias contents: rows.data
    // The template of an element.
    property alias entry: view._entryPrefab
    property alias poolSize: view._maxShownAtOnce
    property alias footer: view._bottomChild

    clip: true
    hit: true

    Script {
        id: view
        type: "RecycleScrollView"
        property Item content: rows
        property string _entryPrefab
        property int _maxShownAtOnce: 16
        property Item _bottomChild
    }
    Node {
        id: rows
        width: list.width
        pivot: "0,1"
        anchorMin: "0,1"
    }
}
