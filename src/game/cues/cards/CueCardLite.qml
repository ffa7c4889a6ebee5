import QtQuick
import Tindral

// The small card of reward and purchase screens; its screen switches the groups on and off.
Node {
    id: card

    objectName: "CueCardLite"
    implicitWidth: 220
    implicitHeight: 360

    Script {
        type: "CueCardLiteView"
        property Item m_cardImage: art.cardPicture
        property Item m_cardBorder: art.borderPicture
        property Item m_progressBarBlue: blue
        property Item m_progressBarGreen: green
        property Item m_starView: stars
        property Item m_progressLabel: count
        property Item m_coinLabel: coins.label
        property Item m_gemLabel: gems.label
        property Item m_countLabel: amount
        property Item m_playerProfileGroupTextResourceInfo: resourceText
        property Item m_playerProfileGroupTextCardInfo: cardText
        property Item m_dynamicCardLevelInfo: level
        property Item m_progressGroup: progress
        property Item m_coinGroup: coins
        property Item m_gemGroup: gems
        property Item m_levelGroup: levelGroup
        property Item m_playerProfileResourcesGroup: resourceGroup
        property Item m_playerProfileCardGroup: cardGroup
        property Item m_upArrow: arrow
        property Item m_newRedTag: newTag
    }

    CardArt { id: art; width: parent.width }
    CueStars { id: stars; anchors.horizontalCenter: art.horizontalCenter; y: art.height - 48; size: 30 }

    Node {
        id: levelGroup
        x: -8
        y: -8
        width: 56
        height: 56

        Surface {
            anchors.fill: parent
            radius: width / 2
            raised: false
            border.color: Theme.gold
            border.width: 3

            Heading { id: level; objectName: "Level"; anchors.fill: parent; anchors.topMargin: 3; fontSize: 38 }
        }
    }

    Node {
        id: newTag
        objectName: "New"
        x: parent.width - width + 10
        y: -10
        width: 86
        height: 38
        active: false

        Tag { anchors.fill: parent; tone: Theme.red; term: "CUE_NEW" }
    }

    Node {
        id: progress
        y: art.height + 10
        width: parent.width
        height: 40

        ProgressBar { id: blue; anchors.fill: parent; tone: Theme.blue }
        ProgressBar { id: green; anchors.fill: parent; tone: Theme.green; track: false; active: false }
        Body { id: count; objectName: "Count"; anchors.fill: parent; fontSize: 28; font.weight: Font.Black; shadow: 2 }
        Glyph { id: arrow; x: -18; y: -6; size: 48; name: "upgrade"; tint: Theme.positive; active: false }
    }

    Amount { id: coins; objectName: "Coins"; anchors.horizontalCenter: parent.horizontalCenter; y: art.height + 6; icon: "icon_gold"; size: 44; active: false }
    Amount { id: gems; objectName: "Gems"; anchors.horizontalCenter: parent.horizontalCenter; y: art.height + 6; icon: "icon_gem"; size: 44; active: false }
    Heading { id: amount; objectName: "Amount"; anchors.horizontalCenter: art.horizontalCenter; y: art.height - 110; fontSize: 56; shadow: 3 }

    Node {
        id: resourceGroup
        y: art.height + 6
        width: parent.width
        height: 44
        active: false

        Body { id: resourceText; anchors.fill: parent; fontSize: 30; font.weight: Font.Black; color: Theme.gold }
    }
    Node {
        id: cardGroup
        y: art.height + 6
        width: parent.width
        height: 44
        active: false

        Body { id: cardText; anchors.fill: parent; fontSize: 30; font.weight: Font.Black }
    }
}
