import QtQuick
import Tindral

// The card of the first shop: the free cue case, with the time until it can be opened.
Node {
    id: card

    width: 440
    height: 640

    Script {
        id: view

        property Item m_disabledButton: waitButton
        property Item m_enabledButton: openButton
        property Item m_cardNameInfo: title
        property Item m_priceInfo: openButton.label
        property Item m_timeInfo: clock.label
        property Item m_freeCase: freeCase
        property Item m_allCase: paidCase
        property Item m_breadCrumbs: badge

        type: "ShopCardView"
    }
    LayoutElement {}

    Shadow { drop: 12; opacity: 0.7 }

    Surface {
        anchors.fill: parent
        topColor: Theme.lit(Theme.panelTop, 0.05)
        bottomColor: Theme.night
        border.color: Qt.alpha(Theme.positive, 0.55)
        border.width: 3
    }

    Heading {
        x: Theme.gap
        y: 24
        width: parent.width - 2 * x
        height: 60
        fontSize: 54
        term: "SHOP_SECTION_FREE"
        color: Theme.positive
    }

    Heading {
        id: title
        x: Theme.gap
        y: 88
        width: parent.width - 2 * x
        height: 40
        fontSize: 32
    }

    Node {
        id: freeCase

        anchors.horizontalCenter: parent.horizontalCenter
        y: 120
        width: 360
        height: 320
        active: false

        Sunburst { anchors.centerIn: parent; width: 440; height: width; tint: Qt.alpha(Theme.positive, 0.45) }
        CaseArt { anchors.centerIn: parent; width: 340; shell: "case_free" }
    }

    Node {
        id: paidCase

        anchors.horizontalCenter: parent.horizontalCenter
        y: 120
        width: 360
        height: 320

        CaseArt { anchors.centerIn: parent; width: 340; shell: "case_free"; opacity: 0.85 }
    }

    RoomClock {
        id: clock
        objectName: "ClassicCardClock"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 458
        size: 34
        tone: Theme.positive
        drawn: label.text !== ""
    }

    PrimaryButton {
        id: openButton
        objectName: "ClassicCardOpen"
        x: Theme.gap
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.gap
        width: parent.width - 2 * x
        fontSize: 46
        active: false
        onClicked: view.call("OnClick")
    }

    PrimaryButton {
        id: waitButton
        objectName: "ClassicCardWait"
        x: Theme.gap
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.gap
        width: parent.width - 2 * x
        term: "SHOP_WAIT"
        icon: "glyph_clock"
        interactable: false
    }

    Badge {
        id: badge
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: -10
        size: 52
        text: "!"
        active: false
    }
}
