import QtQuick

// A viewport with a `ScrollView` component. `content` is a child Node that grows with a layout; give it
// `pivot: "0,1"` and `anchorMin: "0,1"`, so that it grows away from the top left corner.
Node {
    property alias content: component.content
    property alias horizontal: component.horizontal
    property alias vertical: component.vertical

    clip: true
    hit: true

    Script {
        id: component

        property Item content
        property bool horizontal: false
        property bool vertical: !horizontal

        type: "ScrollView"
    }
}
