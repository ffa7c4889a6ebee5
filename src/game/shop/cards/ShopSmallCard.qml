import QtQuick
import Tindral

// A short card of the shop: a pack of gold or gems, its amount and its price.
Node {
    id: card

    width: 330
    height: 330

    Script {
        id: view

        property Item m_disabledButton: waitButton
        property Item m_enabledButton: buyButton
        property Item m_iconContainer: iconHolder
        property Item m_titleInfo: title
        property Item m_titlePayloadInfo: amount
        property Item m_priceInfoEnabled: buyButton.label
        property Item m_priceInfoDisabled: waitButton.label
        property Item shopIcon: icon
        property Item goldVFXContainer: goldGlows
        property Item gemVFXContainer: gemGlows
        property list<Item> goldVFXDetailList: [gold0, gold1, gold2, gold3, gold4, gold5]
        property list<Item> gemVFXDetailList: [gem0, gem1, gem2, gem3, gem4, gem5]

        type: "ShopCardViewSmall"
    }
    LayoutElement {}

    Shadow { drop: 8; opacity: 0.6 }

    Surface {
        anchors.fill: parent
        radius: Theme.smallRadius
        topColor: Theme.lit(Theme.panelTop, 0.03)
        bottomColor: Theme.panelBottom
    }

    Node {
        id: iconHolder

        x: 20
        y: 14
        width: parent.width - 2 * x
        height: 190
        active: false

        // One place for each position of a card in its section, of which code shows one; the light itself is made
        // once, for the place shown, rather than once for each place.
        Node {
            id: goldGlows
            anchors.fill: parent
            active: false

            Node { id: gold0; active: false }
            Node { id: gold1; active: false }
            Node { id: gold2; active: false }
            Node { id: gold3; active: false }
            Node { id: gold4; active: false }
            Node { id: gold5; active: false }
        }
        Node {
            id: gemGlows
            anchors.fill: parent
            active: false

            Node { id: gem0; active: false }
            Node { id: gem1; active: false }
            Node { id: gem2; active: false }
            Node { id: gem3; active: false }
            Node { id: gem4; active: false }
            Node { id: gem5; active: false }
        }
        ShopPackGlow {
            // The first place shown, of the section's places; no list, as building one makes garbage for the script
            // engine each time a place changes.
            readonly property int shown: {
                if (goldGlows.active) {
                    return gold0.active ? 0 : gold1.active ? 1 : gold2.active ? 2 : gold3.active ? 3
                         : gold4.active ? 4 : gold5.active ? 5 : -1;
                }
                if (gemGlows.active) {
                    return gem0.active ? 0 : gem1.active ? 1 : gem2.active ? 2 : gem3.active ? 3
                         : gem4.active ? 4 : gem5.active ? 5 : -1;
                }
                return -1;
            }

            anchors.fill: parent
            level: Math.max(shown, 0)
            tone: gemGlows.active ? Theme.gem : Theme.gold
            active: shown >= 0
        }
        Picture {
            id: icon
            anchors.centerIn: parent
            width: 228
            height: 190
        }
    }

    Heading {
        id: title
        x: Theme.smallGap
        y: 8
        width: parent.width - 2 * x
        height: 40
        fontSize: 30
    }

    Heading {
        id: amount
        objectName: "ShopPackAmount"
        x: Theme.smallGap
        y: 196
        width: parent.width - 2 * x
        height: 50
        fontSize: 44
        color: Theme.text
    }

    PrimaryButton {
        id: buyButton
        objectName: "ShopPackBuy"
        x: 18
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 16
        width: parent.width - 2 * x
        height: 72
        fontSize: 36
        onClicked: view.call("OnClickBuy")
    }

    PrimaryButton {
        id: waitButton
        x: 18
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 16
        width: parent.width - 2 * x
        height: 72
        fontSize: 36
        interactable: false
        active: false
    }
}
