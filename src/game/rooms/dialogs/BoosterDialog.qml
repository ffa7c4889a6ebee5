import QtQuick
import Tindral

// The cues that boost a room's case, each with what a match would add with it, beside the cue in use.
DialogFrame {
    id: frame

    panelWidth: 1620
    panelHeight: 1040
    accent: Theme.amber
    term: "BOOSTER_TITLE"
    onCloseClicked: view.call("OnClose")

    Script {
        id: view
        type: "BoosterDialogView"
        property string m_cardTemplate: "BoosterCard"
        property Item m_container_switch: switchRow
        property Item m_container_inuse: inUseRow
        property Item m_boster_notifcation_text: heading
        property Item m_cardsMaking: making
    }

    // Where a card is made over two frames, out of sight, before it joins its row.
    Node { id: making; active: false }

    Heading {
        id: heading
        objectName: "BoosterHeading"
        width: parent.width
        height: 56
        fontSize: 44
        color: Theme.gold
    }

    Item {
        y: 70
        width: parent.width
        height: 740

        Scroller {
            id: scroller
            objectName: "Boosters"
            width: 1090
            height: parent.height
            horizontal: true
            content: switchRow

            Node {
                id: switchRow
                objectName: "Suggested"
                height: scroller.height
                pivot: "0,1"
                anchorMin: "0,1"

                HorizontalLayout { spacing: Theme.gap; fitWidth: true }
            }
        }

        Rectangle { x: 1110; width: 3; height: parent.height; radius: 1; color: Theme.outline }

        Caption { x: 1140; y: -30; width: 340; term: "GATED_WAGER_IN_USE" }
        Node {
            id: inUseRow
            objectName: "InUse"
            x: 1140
            width: 340
            height: parent.height

            HorizontalLayout { alignment: "0,0.5" }
        }
    }
}
