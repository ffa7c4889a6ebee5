import QtQuick
import Tindral

// The rows of a division's block (`StandingsDivision`) between its promotion and demotion lines, or the top list's,
// made only for a block that lists them.
Node {
    id: list
    objectName: "Rows"
    width: parent ? parent.width : 1240
    height: 100
    active: false

    Script {
        type: "ZorvenLeagueDivisionRows"
        property Item m_promotionSpacer: promotionSpacer
        property Item m_demotionSpacer: demotionSpacer
        property Item m_innerSpacer: innerSpacer
        property Item m_top_100_notice: notice
        property Item m_promoteat_amount: promoteAtText
        property Item m_innerRendererContainer: rows
        property Item m_promotion: promotionLine
        property Item m_demotion: demotionLine
        property Item m_promoteat: promoteAt
    }

    VerticalLayout { spacing: 8; fitHeight: true }

    Node {
        id: notice
        width: list.width
        height: 90
        active: false
        Body { anchors.fill: parent; term: "STANDINGS_TOP_EMPTY"; color: Theme.quietText; fontSize: 32 }
    }
    Node {
        id: rows
        width: list.width
        height: 100

        VerticalLayout { spacing: 6; fitHeight: true }

        Node {
            id: promoteAt
            objectName: "PromoteAt"
            width: list.width
            height: 72
            active: false

            Rectangle { anchors.fill: parent; radius: height / 2; color: Qt.alpha(Theme.green, 0.2); border.color: Theme.green; border.width: 2 }
            Glyph { x: 24; anchors.verticalCenter: parent.verticalCenter; name: "upgrade"; size: 44; tint: Theme.positive }
            Heading { id: promoteAtText; objectName: "PromoteAtText"; x: 80; width: parent.width - 160; height: parent.height; fontSize: 44 }
        }
        Node {
            id: promotionLine
            objectName: "PromotionLine"
            width: list.width
            height: 64

            Picture { anchors.fill: parent; sprite: "standings_zone_promotion" }
            Rectangle { anchors.centerIn: parent; width: 360; height: 48; radius: 24; color: "#e00a1024"; border.color: Theme.green; border.width: 2 }
            Caption {
                anchors.centerIn: parent
                width: 330
                height: 40
                fontSize: 30
                term: "STANDINGS_PROMOTION_ZONE"
                color: Theme.positive
            }
        }
        Node { id: promotionSpacer; width: list.width; height: 6; active: false }
        Node { id: demotionSpacer; width: list.width; height: 6; active: false }
        Node {
            id: demotionLine
            objectName: "DemotionLine"
            width: list.width
            height: 64

            Picture { anchors.fill: parent; sprite: "standings_zone_demotion" }
            Rectangle { anchors.centerIn: parent; width: 360; height: 48; radius: 24; color: "#e00a1024"; border.color: Theme.red; border.width: 2 }
            Caption {
                anchors.centerIn: parent
                width: 330
                height: 40
                fontSize: 30
                term: "STANDINGS_DEMOTION_ZONE"
                color: Theme.negative
            }
        }
        Node { id: innerSpacer; width: list.width; height: 18; active: false }
    }
}
