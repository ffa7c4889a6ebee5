import QtQuick
import Tindral

// The first shop's panel: the free cue case, counting down until it can be opened.
TabPage {
    objectName: "TradeTab"
    icon: "nav_trade"
    titleTerm: "HOME_TAB_TRADE"

    Script {
        type: "TradeScreenView"
        property Item m_panelView: panel
    }

    Node {
        id: panel

        objectName: "TradePanel"
        anchors.fill: parent

        Script {
            property Item m_container: list
            property var templateList: ["ShopClassicCard"]
            property string spacer: "ShopSpacer"

            type: "ButtonsAndListPanelViewShop"
        }

        // The cue cards around it say what the case may hold.
        CardArt { anchors.centerIn: parent; anchors.horizontalCenterOffset: -400; width: 220; rotation: -10; card: "cue_card_2"; border: "cue_border_2" }
        CardArt { anchors.centerIn: parent; anchors.horizontalCenterOffset: 400; width: 220; rotation: 10; card: "cue_card_103"; border: "cue_border_3" }

        Node {
            id: list

            objectName: "TradeList"
            anchors.centerIn: parent
            width: 560
            height: 660

            HorizontalLayout { spacing: 0; alignment: "0.5,0.5" }
        }
    }
}
