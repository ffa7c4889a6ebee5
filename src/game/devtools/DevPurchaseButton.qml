import QtQuick
import Tindral

// Buys one shop offer in gold or gems, for a developer.
SecondaryButton {
    id: button

    property string code
    property int offer

    width: 480
    onClicked: view.call("OnClick")

    Script {
        id: view
        property string iap_code: button.code
        property real shop_offer_id: button.offer
        property Item iap_label: button.label
        type: "IAPTestButton"
    }
}
