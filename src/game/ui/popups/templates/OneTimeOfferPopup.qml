import QtQuick
import Tindral

// The last chance before an offer is left. Accepting gives it up, so the inviting button is the one that cancels.
MessageFrame {
    id: popup

    accent: Theme.purple
    pictureHeight: deal.shownText === "" ? 260 : 330
    acceptTerm: "POPUP_GIVE_UP_DEAL"
    cancelTerm: "POPUP_BACK_TO_DEAL"
    acceptButton.tone: Theme.red
    cancelButton.tone: Theme.green
    view: Script {
        type: "OneTimeOfferConfirmationPopup"
        property Item m_titleText: popup.titleLabel
        property Item m_descriptionText: popup.descriptionLabel
        // The offer passes its contents as the button's label.
        property Item m_buttonLabelText: deal
        property Item m_buttonLabelCancelText: popup.cancelButton.label
    }

    Item {
        width: parent.width
        height: 260

        PopupTreasure { sprite: "shop_offer_4" }
    }
    Heading {
        id: deal
        objectName: "Deal"
        y: 260
        width: parent.width
        height: 64
        color: Theme.gold
    }
}
