import QtQuick
import Tindral

// Says which level the room's top wager wants, and offers cues that can reach it beside the one in use.
DialogFrame {
    id: frame

    panelWidth: 1160
    panelHeight: 820
    accent: Theme.purple
    term: "GATED_WAGER_TITLE"
    onCloseClicked: view.call("OnClose")

    Script {
        id: view
        type: "GatedWagersDialogView"
        property Item m_container_switch: switchRow
        property Item m_container_inuse: inUseRow
        property string m_cardTemplate: "GatedWagerCard"
        property Item m_gated_wager_notifcation_text: requirement
    }

    Body {
        id: requirement
        objectName: "Requirement"
        width: parent.width
        height: 56
        fontSize: 36
    }

    Item {
        id: cards
        y: 76
        width: parent.width
        height: 600

        Caption { width: 660; term: "GATED_WAGER_SWITCH" }
        Node {
            id: switchRow
            objectName: "Suggested"
            y: 40
            width: 660
            height: 560

            HorizontalLayout { spacing: Theme.gap; alignment: "0,0.5" }
        }

        Rectangle { x: 690; y: 40; width: 3; height: 560; radius: 1; color: Theme.outline }

        Caption { x: 720; width: 340; term: "GATED_WAGER_IN_USE" }
        Node {
            id: inUseRow
            objectName: "InUse"
            x: 720
            y: 40
            width: 340
            height: 560

            HorizontalLayout { alignment: "0,0.5" }
        }
    }
}
