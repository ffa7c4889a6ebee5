import QtQuick
import Tindral

// The one-time offer after a match: the pack under rays of light, its red value tag, and the old price struck out.
DialogFrame {
    id: frame

    panelWidth: 1100
    panelHeight: 760
    accent: Theme.red
    term: "OTO_TITLE"
    onCloseClicked: view.call("ShowNotice")

    Script {
        id: view
        type: "OneTimeOfferDialogView"
        property Item m_payloadPriceInfo: payload
        property Item m_crossedOutButtonPriceInfo: crossedOut
        property Item m_priceButtonInfo: buy.label
        property Item m_valueInfo: value.label
        property Item m_crossOutRed: strike
        property Item m_redTagInfo: value
        property bool m_crossedOutPriceEnabled: true
    }

    Item {
        id: stage
        width: 500
        height: parent.height - buy.height - Theme.gap

        Sunburst { anchors.centerIn: parent; width: 560; height: width; tint: Theme.lit(Theme.amber, 0.4) }
        Picture {
            id: pack
            anchors.centerIn: parent
            width: 460
            height: 383
            sprite: "shop_offer_2"

            SequentialAnimation on anchors.verticalCenterOffset {
                running: pack.visible
                loops: Animation.Infinite
                NumberAnimation { from: 6; to: -8; duration: 1500; easing.type: Easing.InOutSine }
                NumberAnimation { from: -8; to: 6; duration: 1500; easing.type: Easing.InOutSine }
            }
        }
    }

    Tag {
        id: value
        objectName: "ValueTag"
        x: stage.width - width / 2
        y: 10
        width: 200
        height: 150
        rotation: 8
        tone: Theme.red
        label.fontSize: 48
        label.wrap: true
    }

    Item {
        anchors.left: stage.right
        anchors.right: parent.right
        anchors.leftMargin: Theme.gap
        anchors.top: parent.top
        anchors.topMargin: 170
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
            height: 130

            Heading {
                id: payload
                objectName: "Payload"
                anchors.fill: parent
                anchors.margins: Theme.smallGap
                fontSize: 84
                color: Theme.gold
            }
        }
        Item {
            y: 200
            width: parent.width
            height: 70

            Heading {
                id: crossedOut
                objectName: "CrossedOut"
                anchors.centerIn: parent
                width: parent.width
                height: parent.height
                fontSize: 56
                color: Theme.quietText
            }
            Node {
                id: strike
                anchors.centerIn: parent
                width: 230
                height: 8
                rotation: -9

                Rectangle { anchors.fill: parent; radius: 4; color: Theme.red }
            }
        }
    }

    PremiumButton {
        id: buy
        objectName: "Accept"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        width: 440
        onClicked: view.call("OnClickAccept")
    }
}
