import QtQuick

LayoutGroup {
    // Give every child the whole height.
    property bool stretch: false

    type: "HorizontalLayout"
}
