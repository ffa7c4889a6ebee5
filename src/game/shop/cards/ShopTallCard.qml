import QtQuick
import Tindral

// The tall card of the shop: a cue case with its titles, its clock and its price, or the free case.
Node {
    id: card

    property color accent: Theme.outline

    width: 400
    height: 680

    Script {
        id: view

        property Item m_disabledButton: waitButton
        property Item m_enabledButton: buyButton
        property bool m_glowEnabled: true
        property Item m_cardNameInfo: title
        property Item m_priceInfo: buyButton.label
        property Item m_cardDetailInfo: subtitle
        property Item m_timeInfo: clock.label
        property Item m_freeCase: stage.free
        property Item m_allCase: stage.paid
        property Item m_breadCrumbs: badge
        property list<Item> m_cueCaseList: stage.cases
        property list<Item> m_cueCoverList: stage.covers
        property list<Item> m_cueGlowList: stage.glows
        property Item m_topUIClockset: clock
        property Item m_clockAnimator: clock
        property bool m_useVFXPopup: true

        type: "ShopCardViewV2"
    }
    LayoutElement {}

    Shadow { drop: 12; opacity: 0.7 }

    Surface {
        anchors.fill: parent
        topColor: Theme.lit(Theme.panelTop, 0.04)
        bottomColor: Theme.night
        border.color: Qt.alpha(Theme.lit(Theme.outline, 0.2), 0.9)
        border.width: 3
    }

    // A soft floor of light under the case.
    Rectangle {
        x: 24
        y: 150
        width: parent.width - 2 * x
        height: 330
        radius: Theme.radius
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.alpha(Theme.midnight, 0) }
            GradientStop { position: 0.75; color: Qt.alpha(Theme.midnight, 0.75) }
            GradientStop { position: 1; color: Qt.alpha(Theme.blue, 0.35) }
        }
    }

    Heading {
        id: title
        objectName: "ShopCardTitle"
        x: Theme.gap
        y: 22
        width: parent.width - 2 * x
        height: 64
        fontSize: 54
        autoSize: true
    }

    Caption {
        id: subtitle
        x: Theme.gap
        y: 86
        width: parent.width - 2 * x
        height: 36
        fontSize: 28
        color: Theme.quietText
        font.letterSpacing: 2
    }

    ShopCaseStage {
        id: stage
        anchors.horizontalCenter: parent.horizontalCenter
        y: 150
        width: 340
        height: 320
    }

    RoomClock {
        id: clock
        objectName: "ShopCardClock"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 486
        size: 32
        active: false
    }

    PremiumButton {
        id: buyButton
        objectName: "ShopCardBuy"
        x: Theme.gap
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.gap
        width: parent.width - 2 * x
        tone: Theme.green
        fontSize: 44
        onClicked: view.call("OnClick")
    }

    PrimaryButton {
        id: waitButton
        objectName: "ShopCardWait"
        x: Theme.gap
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.gap
        width: parent.width - 2 * x
        term: "SHOP_WAIT"
        icon: "glyph_clock"
        interactable: false
        active: false
    }

    Badge {
        id: badge
        objectName: "ShopCardBadge"
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: -10
        size: 52
        text: "!"
        active: false
    }
}
