import QtQuick

// An object with an `InputField` component. It draws the text and the cursor; a look adds the rest with a `z` below 0.
ControlNode {
    id: field

    property alias text: input.text
    property alias font: input.font
    property alias color: input.color
    property alias maximumLength: input.maximumLength
    property alias horizontalAlignment: input.horizontalAlignment
    property real padding: 0
    readonly property alias editing: input.focus

    function beginEditing() {
        input.forceActiveFocus();
    }

    function endEditing() {
        input.focus = false;
    }

    onVisibleChanged: endEditing()

    Script {
        id: component
        type: "InputField"
    }

    TextInput {
        id: input

        anchors.fill: parent
        anchors.leftMargin: field.padding
        anchors.rightMargin: field.padding
        clip: true
        color: "white"
        font.family: "Lato"
        font.pixelSize: 34
        readOnly: !field.interactable
        verticalAlignment: TextInput.AlignVCenter
        onTextChanged: component.call("changed")
        onAccepted: component.call("submitted")
        onEditingFinished: component.call("editingEnded")
    }
}
