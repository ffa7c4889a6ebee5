import QtQuick
import Tindral

// The owned cues that can be given up to rank up another, one of them chosen already.
DialogFrame {
    id: frame

    panelWidth: 1500
    panelHeight: 860
    accent: Theme.amber
    term: "CUE_SELECT_TITLE"
    onCloseClicked: view.call("OnClickCancel")

    Script {
        id: view
        type: "SelectCueDialogView"
        property string m_cardTemplate: "SacrificeCard"
        property Item m_container: cards
        property Item m_cardInfo: info
        property Item m_scroll: scroller
    }

    Body { id: info; objectName: "RankUpInfo"; width: parent.width; height: 50; fontSize: 34; color: Theme.softText }

    Well { anchors.fill: scroller; anchors.margins: -2; color: Theme.well }

    Scroller {
        id: scroller
        objectName: "Candidates"
        y: 64
        width: parent.width
        height: 470
        horizontal: true
        content: cards

        Script {
            id: helper
            type: "ScrollViewHelper"
            property real scrollDuration: 0.2
        }

        Node {
            id: cards
            height: scroller.height
            pivot: "0,1"
            anchorMin: "0,1"

            HorizontalLayout { spacing: -40; padding: 30; fitWidth: true }
        }
    }
    Item {
        anchors.fill: scroller
        clip: true

        ScrollHint { anchors.left: parent.left; mirrored: true; shown: cards.x < -1 }
        ScrollHint { anchors.right: parent.right; shown: cards.x + cards.width > scroller.width + 1 }
    }

    Body {
        anchors.centerIn: scroller
        width: scroller.width
        height: 60
        term: "CUE_SELECT_NONE"
        color: Theme.quietText
        shows: cards.width < 100
    }

    SecondaryButton {
        objectName: "Cancel"
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        width: 420
        term: "POPUP_CANCEL"
        onClicked: view.call("OnClickCancel")
    }

    PrimaryButton {
        objectName: "Accept"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        width: 420
        term: "CUE_RANK_UP"
        icon: "glyph_upgrade"
        onClicked: view.call("OnClickAccept")
    }
}
