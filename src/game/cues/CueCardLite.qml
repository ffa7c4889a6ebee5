import QtQuick
import Tindral

// A small cue card, or a gold or gem card with the balance: for lists of rewards.
Node {
    id: root

    width: 230
    height: 420

    Script {
        type: "CueCardLiteView"
        property Item m_picture: art.cardPicture
        property Item m_border: art.borderPicture
        property Item m_stars: stars
        property Item m_cardProgressGroup: progressGroup
        property Item m_progressBar: bar
        property Item m_progressInfo: bar.label
        property Item m_levelGroup: levelGroup
        property Item m_levelInfo: level
        property Item m_coinGroup: coins
        property Item m_coinInfo: coins.label
        property Item m_gemGroup: gems
        property Item m_gemInfo: gems.label
        property Item m_bottomCount: countGroup
        property Item m_countInfo: count
        property Item m_newTag: newTag
    }

    CardArt { id: art; width: root.width }

    RewardStars { id: stars; anchors.horizontalCenter: art.horizontalCenter; y: art.height - 44; size: 30 }

    Node {
        id: levelGroup
        x: -10
        y: -10
        width: 64
        height: 64
        Rectangle { anchors.fill: parent; radius: width / 2; color: Theme.panelBottom; border.color: Theme.gold; border.width: 3 }
        Heading { id: level; anchors.fill: parent; fontSize: 36 }
    }

    Tag { id: newTag; anchors.right: art.right; anchors.top: art.top; anchors.margins: -10; height: 38; tone: Theme.red; term: "GEN_NEW" }

    Node {
        id: progressGroup
        y: art.height + 10
        width: root.width
        height: 34
        ProgressBar { id: bar; anchors.fill: parent; tone: Theme.green }
    }
    Amount { id: coins; anchors.horizontalCenter: parent.horizontalCenter; y: art.height + 8; size: 36; icon: "icon_gold" }
    Amount { id: gems; anchors.horizontalCenter: parent.horizontalCenter; y: art.height + 8; size: 36; icon: "icon_gem" }

    Node {
        id: countGroup
        y: art.height + 50
        width: root.width
        height: 60
        Heading { id: count; anchors.fill: parent; fontSize: 54; color: Theme.gold }
    }
}
