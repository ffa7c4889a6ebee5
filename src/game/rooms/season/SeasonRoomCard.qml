import QtQuick
import Tindral

// The card of a season room, or of the placeholder that announces one.
LocationCard {
    id: card

    seasonal: true
    seasonLogo: logo
    placeholder: comingSoonGroup
    startsIn: comingSoonGroup.heading

    Picture {
        id: logo
        objectName: "SeasonLogo"
        parent: card.seasonLayer
        anchors.horizontalCenter: parent.horizontalCenter
        y: -22
        width: 320
        height: 173
        drawn: !card.comingSoon
    }

    SeasonRoomPlaceholder {
        id: comingSoonGroup
        parent: card.seasonLayer
        anchors.fill: parent
        active: false
    }
}
