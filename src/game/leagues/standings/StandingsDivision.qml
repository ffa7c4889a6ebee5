import QtQuick
import Tindral

// One division of the standings page: its header art, badge, name and prize, and for the player's own division the
// rows between the promotion and demotion lines. The page also lays one out as the floating header of that division.
Node {
    id: block

    width: 1240
    height: 240

    Script {
        id: view
        type: "ZorvenLeagueDivisionRenderer"
        property string m_rowTemplate: "StandingsRow"
        property string m_grandmasterRowTemplate: "StandingsRowTop"
        property Item m_listDropDown: list
        property Item m_headerGroup: headerGroup
        property Item m_bannerHeader: banner
        property Item m_promotionSpacer: promotionSpacer
        property Item m_demotionSpacer: demotionSpacer
        property Item m_innerSpacer: innerSpacer
        property Item m_targetScrollElement: headerGroup
        property Item m_checkSign: seal
        property Item m_top_100_notice: notice
        property Item m_weekly_prize: weeklyPrize
        property Item m_divisionNameInfo: divisionName
        property Item m_msgInfo: message
        property Item m_amountInfo: amount
        property Item m_promoteat_amount: promoteAtText
        property Item m_innerRendererContainer: rows
        property Item m_promotion: promotionLine
        property Item m_demotion: demotionLine
        property Item m_promoteat: promoteAt
        property string m_cuecaseTemplate: "LootCuecase"
        property Item m_cuecaseHolder: caseHolder
        property Item m_badge: badge
        property Item m_divisionHeader: head
    }
    LayoutElement {}
    VerticalLayout { spacing: 10; fitHeight: true }

    Node {
        id: headerGroup
        objectName: "DivisionHeader"
        width: block.width
        height: 220

        Rectangle {
            anchors.fill: parent
            radius: Theme.radius
            gradient: Gradient {
                GradientStop { position: 0; color: Theme.panelTop }
                GradientStop { position: 1; color: Theme.panelBottom }
            }
            border.color: Theme.outline
            border.width: 3
        }
        Item {
            anchors.fill: parent
            anchors.margins: 3
            clip: true
            opacity: 0.55

            Picture { id: head; anchors.fill: parent; fit: Picture.Cover; active: false }
            Rectangle {
                anchors.fill: parent
                gradient: Gradient {
                    orientation: Gradient.Horizontal
                    GradientStop { position: 0; color: "#00000000" }
                    GradientStop { position: 0.6; color: "#40070b18" }
                    GradientStop { position: 1; color: "#c0070b18" }
                }
            }
        }
        Picture {
            id: badge
            objectName: "Badge"
            x: 24
            anchors.verticalCenter: parent.verticalCenter
            width: 190
            height: 190
            sprite: "badge_0"
        }
        Node {
            id: banner
            x: 220
            anchors.verticalCenter: parent.verticalCenter
            width: 560
            height: 96

            Picture { anchors.fill: parent; sprite: "standings_banner" }
        }
        Heading {
            id: divisionName
            objectName: "DivisionName"
            x: 262
            anchors.verticalCenter: parent.verticalCenter
            width: 476
            height: 80
            fontSize: 64
            shadow: 3
        }
        Caption {
            id: message
            objectName: "Message"
            x: parent.width - 420
            y: 40
            width: 270
            height: 50
            horizontalAlignment: Text.AlignRight
            fontSize: 30
            color: Theme.softText
        }
        Heading {
            id: amount
            objectName: "Prize"
            x: parent.width - 420
            y: 92
            width: 270
            height: 80
            horizontalAlignment: Text.AlignRight
            fontSize: 60
            color: Theme.gold
            shadow: 3
        }
        Node {
            id: weeklyPrize
            objectName: "WeeklyPrize"
            x: parent.width - 440
            y: 46
            width: 290
            height: 128
            active: false

            Rectangle { anchors.fill: parent; radius: Theme.smallRadius; color: Qt.alpha("#0a1024", 0.6); border.color: Qt.alpha(Theme.gem, 0.7); border.width: 2 }
            Caption { x: 12; y: 8; width: parent.width - 24; height: 48; fontSize: 28; term: "STANDINGS_WEEKLY_PRIZES"; color: Theme.softText }
            Picture { x: (parent.width - 64) / 2; y: 56; width: 64; height: 64; sprite: "icon_gem" }
        }
        // The promotion's case, made only where the division has one.
        Node {
            id: caseHolder
            x: parent.width - 150
            anchors.verticalCenter: parent.verticalCenter
            width: 130
            height: width * 7 / 8
        }
        Node {
            id: seal
            objectName: "Complete"
            x: parent.width - 140
            anchors.verticalCenter: parent.verticalCenter
            width: 112
            height: 112
            active: false

            Picture { anchors.fill: parent; sprite: "standings_seal" }
        }
    }

    Node {
        id: list
        objectName: "Rows"
        width: block.width
        height: 100
        active: false

        VerticalLayout { spacing: 8; fitHeight: true }

        Node {
            id: notice
            width: block.width
            height: 90
            active: false
            LayoutElement {}
            Body { anchors.fill: parent; term: "STANDINGS_TOP_EMPTY"; color: Theme.quietText; fontSize: 32 }
        }
        Node {
            id: rows
            width: block.width
            height: 100

            VerticalLayout { spacing: 6; fitHeight: true }

            Node {
                id: promoteAt
                objectName: "PromoteAt"
                width: block.width
                height: 72
                active: false

                Rectangle { anchors.fill: parent; radius: height / 2; color: Qt.alpha(Theme.green, 0.2); border.color: Theme.green; border.width: 2 }
                Glyph { x: 24; anchors.verticalCenter: parent.verticalCenter; name: "upgrade"; size: 44; tint: Theme.positive }
                Heading { id: promoteAtText; objectName: "PromoteAtText"; x: 80; width: parent.width - 160; height: parent.height; fontSize: 44 }
            }
            Node {
                id: promotionLine
                objectName: "PromotionLine"
                width: block.width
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
            Node { id: promotionSpacer; width: block.width; height: 6; active: false }
            Node { id: demotionSpacer; width: block.width; height: 6; active: false }
            Node {
                id: demotionLine
                objectName: "DemotionLine"
                width: block.width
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
            Node { id: innerSpacer; width: block.width; height: 18; active: false }
        }
    }
}
