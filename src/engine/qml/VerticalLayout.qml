import QtQuick

LayoutGroup {
    // Give every child the whole width.
    property bool stretch: false

    type: "VerticalLayout"
}
