import QtQuick
import Tindral

// A dialog of its own that only closes.
DialogFrame {
    panelWidth: 800
    panelHeight: 520
    term: "CUE_BUY_TITLE"
    onCloseClicked: view.call("OnClose")

    Script { id: view; type: "BuyCueDialogView" }

    CardArt { id: art; anchors.horizontalCenter: parent.horizontalCenter; width: 180; card: "cue_card_back" }
    Body { anchors.top: art.bottom; anchors.topMargin: 12; width: parent.width; height: 60; term: "CUE_BUY_TEXT"; color: Theme.softText }
}
