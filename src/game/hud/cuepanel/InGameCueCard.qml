import QtQuick
import Tindral

// One cue in the panel of a match, with the button that takes it up.
Node {
    id: card

    component Figure: Item {
        property alias glyph: symbol.name
        readonly property alias label: figure

        width: 100
        height: 48

        Glyph { id: symbol; y: 6; size: 36; tint: Theme.quietText }
        Heading { id: figure; x: 44; height: parent.height; fontSize: 40 }
    }

    objectName: "CueCard"
    implicitWidth: 252
    implicitHeight: 512

    Script {
        id: view
        type: "InGameCueView"
        property Item m_inUseTab: inUse
        property Item m_bookmark: bookmark
        property Item m_statsOverlay: stats
        property Item m_cueBattery: battery
        property Item m_starView: stars
        property Item m_cueImage: art.cardPicture
        property Item m_borderOrdinary: art.borderPicture
        property Item m_chargeAmountLabel: battery.label
        property Item m_cardLevel: level
        property Item m_cardName: name
    }

    Picture { anchors.centerIn: art; width: 330; height: 410; fit: Picture.Stretch; sprite: "fx_card_glow"; tint: Theme.gold; shows: inUse.active }
    CardArt { id: art; width: parent.width }
    CueStars { id: stars; anchors.horizontalCenter: parent.horizontalCenter; y: 344; size: 36 }
    Body { id: name; objectName: "Name"; y: 382; width: parent.width; height: 42; fontSize: 30 }

    Surface {
        x: -6
        y: -6
        width: 64
        height: 64
        radius: 32
        raised: false
        border.color: Theme.gold
        border.width: 3

        Heading { id: level; objectName: "Level"; anchors.fill: parent; anchors.topMargin: 4; fontSize: 42 }
    }

    Tappable {
        id: bookmark
        objectName: "Bookmark"
        x: parent.width - width - 8
        width: 72
        height: 80
        onClicked: view.call("OnClickBookmark")

        Picture { anchors.fill: parent; sprite: "hud_bookmark" }
    }

    Well {
        id: stats
        x: 18
        y: 170
        width: parent.width - 2 * x
        height: 108
        active: false

        Script {
            type: "InGameCueStatsView"
            property Item m_powerInfo: power.label
            property Item m_spinInfo: spin.label
            property Item m_aimInfo: aim.label
            property Item m_chargeInfo: charge.label
        }
        Figure { id: power; x: 14; y: 6; glyph: "power" }
        Figure { id: spin; x: 114; y: 6; glyph: "spin" }
        Figure { id: aim; x: 14; y: 54; glyph: "accuracy" }
        Figure { id: charge; x: 114; y: 54; glyph: "refresh" }
    }
    ProgressBar { id: battery; x: 18; y: 286; width: parent.width - 2 * x; tone: Theme.green; active: false }

    PrimaryButton {
        id: use
        objectName: "Use"
        anchors.bottom: parent.bottom
        width: parent.width
        height: 80
        term: inUse.active ? "HUD_CUE_IN_USE" : "HUD_USE_CUE"
        icon: inUse.active ? "glyph_check" : ""
        tone: inUse.active ? Theme.amber : Theme.green
        onClicked: view.call("OnClickUse")
    }
    Node { id: inUse; objectName: "InUse"; active: false }
}
