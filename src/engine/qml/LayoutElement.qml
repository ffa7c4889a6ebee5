import QtQuick

Script {
    property bool ignoreLayout: false
    property real preferredWidth: -1
    property real preferredHeight: -1
    property real flexible: 0

    type: "LayoutElement"
}
