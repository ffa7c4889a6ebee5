import QtQuick
import Tindral

// How a purchase ended, amid sparkles.
MessagePopup {
    accent: Theme.purple
    fallbackTitle: "POPUP_PURCHASE"

    PopupTreasure { sprite: "shop_offer_4" }
    Node {
        anchors.centerIn: parent
        width: 360
        height: 180

        Particles { sprite: "fx_sparkle"; colors: [Theme.gold, Theme.text]; burst: 14; rate: 10; speed: 70; size: 40; endScale: 0.2 }
    }
}
