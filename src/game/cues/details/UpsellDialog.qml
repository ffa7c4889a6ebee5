import QtQuick
import Tindral

// What a rank-up lacks in gold, and its price in gems.
DialogFrame {
    id: frame

    panelWidth: 900
    panelHeight: 680
    accent: Theme.amber
    term: "CUE_UPSELL_TITLE"
    onCloseClicked: view.call("OnClickCancel")

    Script {
        id: view
        type: "UpsellDialogView"
        property Item m_cardPriceInfo: amount
        property Item m_buttonPriceInfo: buy.label
        property Item m_messageInfo: message
        property Item m_coinGroup: coins
        property Item m_diamondGroup: gems
    }

    Body { id: message; objectName: "Message"; width: parent.width; height: 60; term: "CUE_UPSELL_TEXT"; color: Theme.softText }

    Item {
        anchors.top: message.bottom
        anchors.bottom: amount.top
        width: parent.width

        Sunburst { anchors.centerIn: parent; width: 360; height: 360; tint: Qt.alpha(Theme.gold, 0.4) }
        Node { id: coins; anchors.centerIn: parent; width: 200; height: 200; Picture { anchors.fill: parent; sprite: "shop_gold_3" } }
        Node { id: gems; anchors.centerIn: parent; width: 200; height: 200; active: false; Picture { anchors.fill: parent; sprite: "shop_gems_3" } }
    }

    Heading { id: amount; objectName: "Missing"; anchors.bottom: buy.top; anchors.bottomMargin: Theme.smallGap; width: parent.width; height: 80; fontSize: 76; color: Theme.gold }

    PremiumButton {
        id: buy
        objectName: "Accept"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        width: 420
        onClicked: view.call("OnClickAccept")
    }
}
