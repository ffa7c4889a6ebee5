import Tindral

// PENDING(shop): the shop's panel, under a ShopScreenView that derives from TabView and shows and hides it.
TabPage {
    objectName: "ShopTab"
    icon: "nav_shop"
    titleTerm: "HOME_TAB_SHOP"

    Script { type: "TabView" }
    ClosedNotice {
        term: "HOME_NOT_OPEN_SHOP"

        Picture { x: 100; y: 0; width: 360; height: 315; sprite: "case_5" }
        Picture { x: -10; y: 170; width: 290; height: 240; sprite: "shop_gold_3" }
        Picture { x: 290; y: 170; width: 290; height: 240; sprite: "shop_gems_3" }
    }
}
