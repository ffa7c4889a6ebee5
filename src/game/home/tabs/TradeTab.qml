import Tindral

// PENDING(shop): the trade panel, under a TradeScreenView that derives from TabView and shows it.
TabPage {
    objectName: "TradeTab"
    icon: "nav_trade"
    titleTerm: "HOME_TAB_TRADE"

    Script { type: "TabView" }
    ClosedNotice {
        term: "HOME_NOT_OPEN_TRADE"
        glow: Theme.rarityColor(3)

        CardArt { x: 24; y: 60; width: 190; rotation: -8; card: "cue_card_2"; border: "cue_border_2" }
        CardArt { x: 346; y: 60; width: 190; rotation: 8; card: "cue_card_103"; border: "cue_border_3" }
        Glyph { anchors.centerIn: parent; name: "trade"; size: 104 }
    }
}
