import QtQuick
import Tindral

// A picture (the children), a text and one or two buttons, as tall as the text needs.
PopupFrame {
    id: frame

    default property alias picture: stage.data
    property real pictureHeight: 260
    property string fallbackText
    property alias acceptTerm: accept.fallbackTerm
    // Adds a button that cancels.
    property string cancelTerm

    readonly property alias descriptionLabel: description
    readonly property alias acceptButton: accept
    readonly property alias cancelButton: cancel
    readonly property Label shownLabel: description.shownText === "" ? fallback : description
    // A longer text shrinks to fit.
    readonly property real textHeight: shownLabel.shownText === "" ? 0 : Math.min(measure.height, 300) + Theme.gap

    panelHeight: 112 + Theme.gap + pictureHeight + Theme.smallGap + textHeight + Theme.smallGap + accept.height + padding

    contents: [
        Item {
            id: stage
            y: Theme.gap - frame.padding
            width: parent.width
            height: frame.pictureHeight
        },
        Text {
            id: measure
            width: description.width
            visible: false
            text: frame.shownLabel.shownText
            textFormat: frame.shownLabel.styled ? Text.StyledText : Text.PlainText
            font: description.font
            lineHeight: description.lineHeight
            wrapMode: Text.Wrap
        },
        Body {
            id: description
            objectName: "Description"
            x: Theme.gap
            y: stage.y + stage.height
            width: parent.width - 2 * x
            height: frame.textHeight
            fontSize: 38
            wrap: true
            autoSize: true
        },
        Body {
            id: fallback
            anchors.fill: description
            active: description.shownText === ""
            term: frame.fallbackText
            fontSize: description.fontSize
            wrap: true
        },
        PopupButton {
            id: cancel
            objectName: "Cancel"
            anchors.right: accept.left
            anchors.rightMargin: Theme.gap
            anchors.bottom: parent.bottom
            active: frame.cancelTerm !== ""
            tone: Theme.blue
            fallbackTerm: frame.cancelTerm
            onClicked: frame.view.call("OnClickCancel")
        },
        PopupButton {
            id: accept
            objectName: "Accept"
            x: (parent.width + (cancel.active ? Theme.gap : -width)) / 2
            anchors.bottom: parent.bottom
            onClicked: frame.view.call("OnClickAccept")
        }
    ]
}
