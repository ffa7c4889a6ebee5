import QtQuick
import Tindral

// The division that opens a room, and the gold that the player has won of what it takes.
MessageFrame {
    id: popup

    pictureHeight: 300
    fallbackTitle: "MSG_ROOM_1"
    fallbackText: "MSG_ROOM_2"
    view: Script {
        type: "RoomLockedPopup"
        property Item m_titleText: popup.titleLabel
        property Item m_descriptionText: popup.descriptionLabel
        property Item m_badgeImage: badge
        property Item m_divisionName: division
        property Item m_specsInfo: specs
        property list<Item> m_divisionHeader: banners.children // qmllint disable
    }

    Picture {
        id: badge
        x: 16
        y: 16
        sprite: "badge_0"

        Picture {
            x: 150
            y: 160
            width: 100
            height: width
            sprite: "popup_padlock"
        }
    }
    Item {
        x: 300
        y: 16
        width: parent.width - x - 16

        Caption { width: parent.width; height: 40; fontSize: 30; term: "POPUP_UNLOCKS_IN" }
        Item {
            id: banners
            y: 46
            width: parent.width
            height: 114

            Picture { anchors.fill: parent; active: false; sprite: "division_header_1" }
            Picture { anchors.fill: parent; active: false; sprite: "division_header_2" }
            Picture { anchors.fill: parent; active: false; sprite: "division_header_3" }
            Picture { anchors.fill: parent; active: false; sprite: "division_header_4" }
            Picture { anchors.fill: parent; active: false; sprite: "division_header_5" }
            Picture { anchors.fill: parent; active: false; sprite: "division_header_6" }
            Picture { anchors.fill: parent; active: false; sprite: "division_header_7" }
            Picture { anchors.fill: parent; active: false; sprite: "division_header_8" }
            Picture { anchors.fill: parent; active: false; sprite: "division_header_9" }
            Picture { anchors.fill: parent; active: false; sprite: "division_header_10" }
            Picture { anchors.fill: parent; active: false; sprite: "division_header_11" }
        }
        Heading {
            id: division
            objectName: "Division"
            anchors.fill: banners
            anchors.leftMargin: 70
            anchors.rightMargin: 70
            fontSize: 60
        }
        Well {
            y: 176
            width: parent.width
            height: 76
            color: Theme.well

            Body {
                id: specs
                objectName: "Specs"
                anchors.fill: parent
                anchors.margins: Theme.smallGap
                fontSize: 38
            }
        }
    }
}
