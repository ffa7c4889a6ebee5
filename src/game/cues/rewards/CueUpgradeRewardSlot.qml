import QtQuick
import Tindral

// One level on a cue's track of rewards.
Node {
    id: slot

    // Written by the popup; the slot stands where the bar's fill reaches at its level.
    property int level: 1
    // The emoji's own picture, for an emoji without a card of its own.
    property string emojiSprite

    x: level * pitchOf(parent) - width / 2

    // The track's rows say how far apart their levels stand.
    function pitchOf(row) {
        return row && row.pitch ? row.pitch : width
    }
    width: 64
    height: 200

    Script {
        type: "CueUpgradeRewardView"
        property Item m_gridLineShort: shortLine
        property Item m_gridLineLong: longLine
        property Item m_lockIcon: lock
        property Item m_pocketAnyBall: anyBall
        property Item m_pocketEightBall: eightBall
        property Item m_emojiPlaceHolder: emoji
        property Item m_checkIcon: tick
        property Item m_rewardUnloclLevelText: unlockLevel
    }

    Node { id: shortLine; x: 30; y: 110; width: 4; height: 24; Rectangle { anchors.fill: parent; color: Theme.outline } }
    Node { id: longLine; x: 30; y: 84; width: 4; height: 50; active: false; Rectangle { anchors.fill: parent; color: Theme.gold } }

    Node {
        id: emoji
        x: 6
        y: 16
        width: 52
        height: 52
        active: false

        Picture { anchors.fill: parent; sprite: slot.emojiSprite; active: slot.emojiSprite !== "" }
    }
    Node { id: anyBall; x: 6; y: 16; width: 52; height: 52; active: false; Picture { anchors.fill: parent; sprite: "icon_gift" } }
    Node { id: eightBall; x: 6; y: 16; width: 52; height: 52; active: false; Picture { anchors.fill: parent; sprite: "icon_trophy" } }

    Node { id: tick; x: 12; y: 150; width: 40; height: 40; active: false; Glyph { anchors.fill: parent; size: 40; name: "check"; tint: Theme.positive } }
    Node {
        id: lock
        x: 0
        y: 146
        width: 64
        height: 48
        active: false

        Glyph { x: 0; width: 30; size: 30; name: "lock"; tint: Theme.quietText }
        Caption { id: unlockLevel; x: 30; width: 34; height: 30; color: Theme.quietText }
    }
}
