import QtQuick
import Tindral

// The pack of a new division: its ribbon, a case on the division's lining, the gold and gems, and the price.
DialogFrame {
    id: frame

    panelWidth: 1180
    panelHeight: 800
    accent: Theme.purple
    titled: false
    onCloseClicked: view.call("ShowNotice")

    Script {
        id: view
        type: "OneTimePromotionOfferDialogView"
        property Item m_valueInfo: value.label
        property Item m_bannerDivisionTitleInfo: bannerText
        property Item m_priceButtonInfo: buy.label
        property Item m_pricePayloadInfo: payload
        property Animator m_animMain: animator
        property Item m_goldGameObject: goldIcon
        property Item m_gemGameObject: gemIcon
        property Item m_redTagInfo: value
        property list<Item> m_titleHeaders: [banner1, banner2, banner3, banner4, banner5, banner6]
        property list<Item> m_backgroundLinings: [lining1, lining2, lining3, lining4, lining5, lining6]
        property list<Item> m_backList: [back1, back2, back3, back4, back5]
        property list<Item> m_frontList: [front1, front2, front3, front4, front5]
        property list<Item> m_imageList: [cover1, cover2, cover3, cover4, cover5]
    }

    Animator {
        id: animator
        Clip {
            name: "Intro"
            trigger: "intro"
            NumberAnimation { target: caseStage; property: "scale"; from: 0.6; to: 1; duration: 420; easing.type: Easing.OutBack }
            NumberAnimation { target: caseStage; property: "opacity"; from: 0; to: 1; duration: 260 }
        }
    }

    Item {
        id: bed
        width: 620
        height: 520
        y: 100

        Node { id: lining1; anchors.fill: parent; Picture { anchors.fill: parent; sprite: "promotion_lining_1" } }
        Node { id: lining2; anchors.fill: parent; Picture { anchors.fill: parent; sprite: "promotion_lining_2" } }
        Node { id: lining3; anchors.fill: parent; Picture { anchors.fill: parent; sprite: "promotion_lining_3" } }
        Node { id: lining4; anchors.fill: parent; Picture { anchors.fill: parent; sprite: "promotion_lining_4" } }
        Node { id: lining5; anchors.fill: parent; Picture { anchors.fill: parent; sprite: "promotion_lining_5" } }
        Node { id: lining6; anchors.fill: parent; Picture { anchors.fill: parent; sprite: "promotion_lining_6" } }

        Item {
            id: caseStage
            anchors.centerIn: parent
            width: 440
            height: 385

            Node { id: back1; anchors.fill: parent; Picture { anchors.fill: parent; sprite: "case_1_back" } }
            Node { id: back2; anchors.fill: parent; Picture { anchors.fill: parent; sprite: "case_2_back" } }
            Node { id: back3; anchors.fill: parent; Picture { anchors.fill: parent; sprite: "case_3_back" } }
            Node { id: back4; anchors.fill: parent; Picture { anchors.fill: parent; sprite: "case_4_back" } }
            Node { id: back5; anchors.fill: parent; Picture { anchors.fill: parent; sprite: "case_5_back" } }
            Node { id: front1; anchors.fill: parent; Picture { anchors.fill: parent; sprite: "case_1_front" } Picture { id: cover1; anchors.fill: parent } }
            Node { id: front2; anchors.fill: parent; Picture { anchors.fill: parent; sprite: "case_2_front" } Picture { id: cover2; anchors.fill: parent } }
            Node { id: front3; anchors.fill: parent; Picture { anchors.fill: parent; sprite: "case_3_front" } Picture { id: cover3; anchors.fill: parent } }
            Node { id: front4; anchors.fill: parent; Picture { anchors.fill: parent; sprite: "case_4_front" } Picture { id: cover4; anchors.fill: parent } }
            Node { id: front5; anchors.fill: parent; Picture { anchors.fill: parent; sprite: "case_5_front" } Picture { id: cover5; anchors.fill: parent } }
        }
    }

    Item {
        id: ribbon
        anchors.horizontalCenter: parent.horizontalCenter
        y: -30
        width: 720
        height: 140

        Node { id: banner1; anchors.fill: parent; Picture { anchors.fill: parent; sprite: "promotion_banner_1" } }
        Node { id: banner2; anchors.fill: parent; Picture { anchors.fill: parent; sprite: "promotion_banner_2" } }
        Node { id: banner3; anchors.fill: parent; Picture { anchors.fill: parent; sprite: "promotion_banner_3" } }
        Node { id: banner4; anchors.fill: parent; Picture { anchors.fill: parent; sprite: "promotion_banner_4" } }
        Node { id: banner5; anchors.fill: parent; Picture { anchors.fill: parent; sprite: "promotion_banner_5" } }
        Node { id: banner6; anchors.fill: parent; Picture { anchors.fill: parent; sprite: "promotion_banner_6" } }
        Heading {
            id: bannerText
            objectName: "Banner"
            x: 80
            y: 18
            width: parent.width - 160
            height: 86
            fontSize: 60
        }
    }

    Tag {
        id: value
        objectName: "ValueTag"
        x: bed.width - width * 0.7
        y: 110
        width: 190
        height: 96
        rotation: 8
        tone: Theme.red
        label.fontSize: 64
    }

    Item {
        anchors.left: bed.right
        anchors.right: parent.right
        anchors.leftMargin: Theme.gap
        y: 230
        height: 300

        Caption {
            width: parent.width
            height: 40
            term: "OTO_YOU_GET"
            color: Theme.softText
        }
        Well {
            y: 48
            width: parent.width
            height: 140

            Heading {
                id: payload
                objectName: "Payload"
                anchors.fill: parent
                anchors.margins: Theme.smallGap
                fontSize: 64
                color: Theme.gold
            }
        }
        Node { id: goldIcon; x: 0; y: 200; width: 96; height: 96; Picture { anchors.fill: parent; sprite: "icon_gold" } }
        Node { id: gemIcon; x: 110; y: 200; width: 96; height: 96; Picture { anchors.fill: parent; sprite: "icon_gem" } }
    }

    PremiumButton {
        id: buy
        objectName: "Buy"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        width: 440
        onClicked: view.call("OnClickBuy")
    }
}
