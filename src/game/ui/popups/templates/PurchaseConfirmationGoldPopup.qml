import QtQuick
import Tindral

// Offers gold for gems; the price is the button's label.
Node {
    anchors.fill: parent
    hit: true

    Script {
        id: script
        type: "PurchaseConfirmationGoldPopup"
        property Item popup: frame
        property Item m_titleText: frame.titleLabel
        property Item m_descriptionText: frame.descriptionLabel
        property Item m_buttonLabelText: frame.acceptButton.label
    }
    MessageFrame {
        id: frame

        view: script
        fallbackTitle: "POPUP_PURCHASE"
        acceptTerm: "POPUP_BUY"
        // A price that is too high comes in red, which cannot be read on green.
        acceptButton.tone: /ff0000/i.test(acceptButton.label.shownText) ? Theme.softText : Theme.green
        onDismissing: script.call("OnExit")

        PopupTreasure { sprite: "shop_gold_5" }
    }
}
