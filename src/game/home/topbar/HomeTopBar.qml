import QtQuick
import Tindral

// The player's badge, the season, the currencies and the maintenance countdown.
Node {
    id: bar

    // The middle of the row. ResourceTrailLayer aims at the counters' pictures.
    readonly property real line: 78

    objectName: "TopBar"
    height: 156

    Script {
        type: "MenuButtonView"
        property Item m_playerProfile: badge
        property Item m_resourceButtons: resources
        property Item m_upperLeftLabel: label
    }
    Script {
        type: "MaintenanceCountdown"
        property Item m_timerHolder: maintenance
        property Item m_timerText: maintenanceText
    }
    PlayerBadge {
        id: badge
        x: Theme.margin - 12
        y: bar.line - height / 2
    }
    UpperLeftLabel {
        id: label
        x: Theme.margin
        y: bar.line - height / 2
        active: false
    }
    Node {
        id: resources
        anchors.fill: parent

        Script {
            id: resourceMenu
            type: "ResourceMenuView"
            property Item m_chipResource: gold
            property Item m_cashResource: gems
            property Item m_8ballResource: eightBall
            property Item m_seasonRoomHeader: season
        }
        SeasonRoomHeader {
            id: season
            x: (badge.x + badge.width + (eightBall.active ? eightBall.x : gold.x) - width) / 2
            y: bar.line - height / 2 - 4
        }
        CurrencyCounter {
            id: eightBall
            anchors.right: gold.left
            anchors.rightMargin: Theme.gap
            y: gold.y
            width: 200
            height: gold.height
            active: false
            canAdd: false
            icon: "home_eight_ball"

            Script {
                type: "WalletLabel"
                property int currencyType: 3
            }
        }
        // A counter switches itself on when its balance changes, so the bar switches these holders.
        Node {
            id: gold
            anchors.right: gems.left
            anchors.rightMargin: Theme.gap
            y: gems.y
            width: 350
            height: gems.height

            ResourceCounter {
                objectName: "GoldCounter"
                anchors.fill: parent
                onClicked: resourceMenu.call("OnClickGoldResource")
            }
        }
        Node {
            id: gems
            anchors.right: parent.right
            anchors.rightMargin: Theme.margin
            y: bar.line - height / 2
            width: 300
            height: 74

            ResourceCounter {
                objectName: "GemCounter"
                anchors.fill: parent
                gems: true
                onClicked: resourceMenu.call("OnClickGemResource")
            }
        }
    }
    Panel {
        id: maintenance
        objectName: "Maintenance"
        anchors.right: parent.right
        anchors.rightMargin: Theme.margin
        y: 126
        width: gems.x + gems.width - gold.x
        height: 46
        active: false
        radius: height / 2
        topColor: "#7a4a0c"
        bottomColor: "#4a2a08"
        border.color: Theme.amber

        Glyph {
            x: Theme.gap
            anchors.verticalCenter: parent.verticalCenter
            name: "maintenance"
            size: 30
            tint: Theme.gold
        }
        Body {
            id: maintenanceText
            anchors.fill: parent
            anchors.leftMargin: 66
            anchors.rightMargin: Theme.gap
            horizontalAlignment: Text.AlignLeft
            color: Theme.text
            fontSize: 28
        }
    }
}
