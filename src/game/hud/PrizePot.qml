import QtQuick
import Tindral

// What the winner takes.
Node {
    readonly property alias label: amount

    objectName: "PrizePot"
    implicitWidth: Math.max(300, amount.x + amount.implicitWidth + 44)
    implicitHeight: 88

    HudPlate {
        anchors.fill: parent
        radius: height / 2
        topAtRest: "#4a3a1c"
        bottomAtRest: "#1a1626"
        rimAtRest: Qt.darker(Theme.gold, 1.2)
        border.width: 3
    }
    Picture { x: -22; y: -6; width: 156; height: 100; sprite: "fx_glow"; tint: Qt.alpha(Theme.gold, 0.35) }
    Picture { x: 2; y: -12; width: 126; height: 105; sprite: "shop_gold_2" }

    Heading {
        x: amount.x
        y: 6
        width: amount.width
        term: "HUD_PRIZE"
        color: "#e9d7a6"
        fontSize: 24
        font.letterSpacing: 4
    }
    Heading {
        id: amount
        objectName: "Amount"
        x: 122
        y: 28
        width: parent.width - x - 36
        height: 58
        color: Theme.gold
        fontSize: 58
    }
}
