import QtQuick
import Tindral

// The cues that boost a room's case, each with what a match would add with it, beside the cue in use.
DialogFrame {
    id: frame

    panelWidth: 1500
    panelHeight: 860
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
    }

    Heading {
        id: heading
        objectName: "BoosterHeading"
        width: parent.width
        height: 56
        fontSize: 44
        color: Theme.gold
    }

    Item {
        y: 76
        width: parent.width
        height: 620

        Scroller {
            id: scroller
            objectName: "Boosters"
            width: 1040
            height: parent.height
            horizontal: true
            content: switchRow

            Node {
                id: switchRow
                objectName: "Suggested"
                height: scroller.height
                pivot: Qt.point(0, 1)
                anchorMin: Qt.point(0, 1)

                HorizontalLayout { spacing: Theme.gap; fitWidth: true }
            }
        }

        Rectangle { x: 1070; width: 3; height: parent.height; radius: 1; color: Theme.outline }

        Caption { x: 1100; y: -36; width: 300; term: "GATED_WAGER_IN_USE" }
        Node {
            id: inUseRow
            objectName: "InUse"
            x: 1100
            width: 300
            height: parent.height

            HorizontalLayout { alignment: Qt.point(0, 0.5) }
        }
    }
}
