import QtQuick
import Tindral

// The frame of a popup. Callers may leave any text empty, so each has a term to fall back on.
DialogFrame {
    id: frame

    // The popup's script, which takes the clicks.
    property Script view
    property string fallbackTitle: "POPUP_NOTICE"

    // The close button was clicked, and is about to cancel.
    signal dismissing

    panelWidth: 980
    onCloseClicked: {
        dismissing();
        view.call("OnClickCancel");
    }

    Heading {
        parent: frame.titleLabel
        anchors.fill: parent
        active: frame.titleLabel.shownText === ""
        term: frame.fallbackTitle
        fontSize: Theme.titleSize
    }
}
