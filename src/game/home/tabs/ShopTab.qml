import QtQuick
import Tindral

// The shop: the free case, the cue cases, the reels of timed offers, and the gold and gem packs, in one strip.
TabPage {
    id: tab

    objectName: "ShopTab"
    icon: "nav_shop"
    titleTerm: "HOME_TAB_SHOP"

    Script {
        type: "ShopScreenView"
        property Item m_panelView: panel
    }

    Node {
        id: panel

        objectName: "ShopPanel"
        anchors.fill: parent

        Script {
            property Item m_container: strip
            property Item m_tallFreeContainer: free
            property Item m_tallContainer: cases
            property Item m_shortGoldContainer: gold
            property Item m_shortGemContainer: gems
            property var templateList: ["ShopSmallCard", "ShopTallCard"]
            property string m_containerReel1: "ShopReelColumn"
            property Item m_spacerChild: spacer

            type: "ButtonsAndListPanelViewShopV2"
        }
        Script {
            property Item scrollRect: viewport
            property real scrollDuration: 0.6

            type: "ScrollViewHelper"
        }

        // On a tall screen the cards grow, rather than float in empty space.
        Node {
            anchors.centerIn: parent
            width: tab.width / scale
            height: 780
            scale: Math.max(1, Math.min(1.25, tab.height / 880))

            Scroller {
                id: viewport

                objectName: "ShopScroller"
                anchors.fill: parent
                horizontal: true
                content: strip

                Node {
                    id: strip

                    objectName: "ShopStrip"
                    height: viewport.height
                    pivot: "0,1"
                    anchorMin: "0,1"

                    HorizontalLayout {
                        spacing: 64
                        leftPadding: Theme.margin
                        alignment: "0,0.5"
                        fitWidth: true
                    }

                    ShopSection {
                        id: free
                        objectName: "ShopFreeCases"
                        term: "SHOP_SECTION_FREE"
                        tone: Theme.positive

                        HorizontalLayout { topPadding: 80; spacing: 32; alignment: "0,1"; fitWidth: true }
                    }
                    ShopSection {
                        id: cases
                        objectName: "ShopCases"
                        term: "SHOP_SECTION_CASES"
                        tone: Theme.rarityColor(4)

                        HorizontalLayout { topPadding: 80; spacing: 32; alignment: "0,1"; fitWidth: true }
                    }
                    ShopSection {
                        id: gold
                        objectName: "ShopGold"
                        term: "SHOP_SECTION_GOLD"
                        tone: Theme.gold

                        CellLayout {
                            topPadding: 80
                            spacing: 20
                            rows: 2
                            cellSize: "330,330"
                            alignment: "0,1"
                            fitWidth: true
                        }
                    }
                    ShopSection {
                        id: gems
                        objectName: "ShopGems"
                        term: "SHOP_SECTION_GEMS"
                        tone: Theme.gem

                        CellLayout {
                            topPadding: 80
                            spacing: 20
                            rows: 2
                            cellSize: "330,330"
                            alignment: "0,1"
                            fitWidth: true
                        }
                    }
                    Node {
                        id: spacer
                        width: Theme.margin
                        height: 10
                    }
                }
            }
        }
    }
}
