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
        property string m_rowLookTemplate: "StandingsRowLook"
        property string m_topRowLookTemplate: "StandingsRowLookTop"
        property string m_rankedRowLookTemplate: "StandingsRowLookRanked"
        property string m_listTemplate: "StandingsDivisionRows"
        property Item m_headerGroup: headerGroup
        property Item m_bannerHeader: banner
        property Item m_targetScrollElement: headerGroup
        property Item m_checkSign: seal
        property string m_weeklyPrizeTemplate: "StandingsWeeklyPrize"
        property Item m_divisionNameInfo: divisionName
        property Item m_msgInfo: message
        property Item m_amountInfo: amount
        property string m_cuecaseTemplate: "LootCuecase"
        property Item m_cuecaseHolder: caseHolder
        property Item m_badge: badge
        property Item m_divisionHeader: head
    }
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
        // The badge, banner and name stand in the middle of the header's 220 units.
        Picture {
            id: badge
            objectName: "Badge"
            x: 24
            y: 15
            width: 190
            height: 190
            sprite: "badge_0"
        }
        Node {
            id: banner
            x: 220
            y: 62
            width: 560
            height: 96

            Picture { width: 560; height: 96; sprite: "standings_banner" }
        }
        Heading {
            id: divisionName
            objectName: "DivisionName"
            x: 262
            y: 70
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

            Picture { width: 112; height: 112; sprite: "standings_seal" }
        }
    }
}
