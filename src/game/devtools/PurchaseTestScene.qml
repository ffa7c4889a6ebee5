import QtQuick
import Tindral

// The test store service with one product, and the developer purchase buttons, shown to developer accounts only.
TestSceneFrame {
    objectName: "PurchaseTestScene"
    titleTerm: "DEV_PURCHASES_TITLE"

    Script {
        id: store
        type: "TestIAPService"
    }

    Panel {
        x: Theme.margin
        y: 140
        width: 800
        height: 420

        Heading { x: Theme.gap; y: 20; width: parent.width - 2 * Theme.gap; height: 60; term: "DEV_TEST_STORE"; fontSize: 48 }
        Body {
            x: Theme.gap
            y: 90
            width: parent.width - 2 * Theme.gap
            height: 120
            wrap: true
            term: "DEV_TEST_STORE_HINT"
        }
        SecondaryButton { objectName: "StoreStart"; x: Theme.gap; y: 260; width: 360; term: "DEV_START_STORE"; onClicked: store.call("SetShopOffers") }
        PrimaryButton { objectName: "StoreBuy"; x: parent.width - width - Theme.gap; y: 260; width: 360; term: "DEV_BUY"; onClicked: store.call("BuyProduct") }
    }

    Node {
        objectName: "DevPurchases"
        x: 900
        y: 140
        width: parent.width - x - Theme.margin
        height: 420

        Script { type: "DevIAPContainer" }
        Panel { anchors.fill: parent }
        Heading { x: Theme.gap; y: 20; width: parent.width - 2 * Theme.gap; height: 60; term: "DEV_DEV_PURCHASES"; fontSize: 48 }
        DevPurchaseButton { objectName: "BuyOffer1000"; x: Theme.gap; y: 120; code: "1,500 GOLD"; offer: 1000 }
        DevPurchaseButton { objectName: "BuyOffer1001"; x: Theme.gap; y: 240; code: "5,500 GOLD"; offer: 1001 }
    }
}
