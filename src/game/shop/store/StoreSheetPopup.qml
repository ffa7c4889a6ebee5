import QtQuick
import Tindral

// The store's own sheet over the game: the product, its price, and a plain word that nothing is charged.
MessageFrame {
    id: popup

    fallbackTitle: "STORE_SHEET_TITLE"
    acceptTerm: "POPUP_BUY"
    cancelTerm: "POPUP_CANCEL"
    pictureHeight: 360

    view: Script {
        type: "StoreSheetPopup"
        property Item m_titleText: popup.titleLabel
        property Item m_descriptionText: popup.descriptionLabel
        property Item m_buttonLabelText: popup.acceptButton.label
        property Item m_buttonLabelCancelText: popup.cancelButton.label
        property Item m_priceText: priceTag.label
        property Item m_noticeText: notice
        property string m_openSound: "SFX_UI_Open"
    }

    // The picture of what is bought, clear of the notice under it; the sheet sets it from the product.
    property string productPicture: "shop_offer_2"

    Item {
        anchors.fill: parent
        anchors.bottomMargin: 84

        PopupTreasure {
            sprite: popup.productPicture
            glow: popup.productPicture.startsWith("shop_gems") ? Theme.gem : Theme.gold
        }
    }
    Tag {
        id: priceTag
        objectName: "Price"
        anchors.right: parent.right
        anchors.rightMargin: Theme.gap
        anchors.top: parent.top
        width: 260
        height: 84
        tone: Theme.green
    }
    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.leftMargin: Theme.gap
        anchors.rightMargin: Theme.gap
        height: 72
        radius: Theme.smallRadius
        color: "#cc0a1024"
        border.color: Theme.positive
        border.width: 3

        Body {
            id: notice
            objectName: "Notice"
            anchors.fill: parent
            anchors.margins: Theme.smallGap
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            fontSize: Theme.captionSize
            color: Theme.positive
            wrap: true
            autoSize: true
        }
    }
}
