import QtQuick
import Tindral

// The owned cues side by side, to change cue during a match.
DialogFrame {
    id: frame

    property Item precisionController

    objectName: "CueListOverlay"
    panelWidth: 1560
    panelHeight: 840
    term: "HUD_CHOOSE_CUE"
    dismissible: true
    onCloseClicked: view.call("Hide")

    Script {
        id: view
        type: "GameCueListOverlayView"
        property Item m_precisionController: frame.precisionController
        property Item m_listView: list
    }

    Node {
        id: list
        anchors.fill: parent

        Script {
            id: listView
            type: "InGameCueListPanelView"
            property Item m_scroller: scroller
            property string cueCardRef: "InGameCueCard"
        }

        Well { anchors.fill: scroller; anchors.margins: -2; color: Theme.well }

        Scroller {
            id: scroller
            objectName: "Cards"
            width: parent.width
            height: 552
            horizontal: true
            content: cards

            Node {
                id: cards
                height: scroller.height
                pivot: "0,1"
                anchorMin: "0,1"

                HorizontalLayout { spacing: Theme.gap; padding: 20; fitWidth: true }
            }
        }
        Item {
            anchors.fill: scroller
            clip: true

            ScrollHint { anchors.left: parent.left; mirrored: true; shown: cards.x < -1 }
            ScrollHint { anchors.right: parent.right; shown: cards.x + cards.width > scroller.width + 1 }
        }

        SecondaryButton {
            objectName: "Sort"
            anchors.horizontalCenter: parent.horizontalCenter
            y: scroller.height + Theme.gap
            width: 460
            height: 84
            icon: "glyph_sort"
            term: "HUD_SORT_BY_LEVEL"
            onClicked: listView.call("ClickedByLevel")
        }
    }
}
