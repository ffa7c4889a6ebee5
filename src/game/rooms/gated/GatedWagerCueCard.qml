import QtQuick
import Tindral

// A cue as a gated-wager card shows it: art in its frame, rank stars and level.
Node {
    id: card

    objectName: "GatedWagerCueCard"
    implicitWidth: 240
    implicitHeight: 320

    Script {
        type: "GatedWagerCueCardView"
        property Item m_cueImage: art.cardPicture
        property Item m_borderOrdinary: art.borderPicture
        property Item m_starView: stars
        property Item m_cardLabel: level
    }

    CardArt { id: art; width: parent.width }
    CueStars { id: stars; anchors.horizontalCenter: art.horizontalCenter; y: art.height - 58; size: 34 }
    Surface {
        x: -8
        y: -8
        width: 66
        height: 66
        radius: 33
        raised: false
        border.color: Theme.gold
        border.width: 4

        Heading { id: level; objectName: "Level"; anchors.fill: parent; anchors.topMargin: 4; fontSize: 44 }
    }
}
