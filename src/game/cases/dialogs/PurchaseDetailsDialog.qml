import QtQuick
import Tindral

// A shop case before it is bought: what is inside, its price, and for a reel's offer the time it has left.
DialogFrame {
    id: frame

    panelWidth: 1240
    panelHeight: 800
    accent: Theme.purple
    term: "SHOP_CONTENTS"
    onCloseClicked: view.call("OnClose")

    Script {
        id: view

        property Item m_lootNameInfo: name
        property Item m_lootCaseTypeInfo: kind
        property Item m_timerDisplayInfo: clock.label
        property Item m_buyAmountButtonLabel: buy.label
        property Item m_contentsInfo: sentence
        property Item m_progressGroup: progress
        property list<Item> m_rewards: [slot0, slot1, slot2, slot3, slot4, slot5]
        property list<Item> m_lootBoxes: stage.cases
        property list<Item> m_lootBoxCovers: stage.covers
        property list<Item> m_lootBoxGlows: stage.glows
        property Item m_clockSet: clock
        property Item m_buyBtnWithCoin: buy
        property Item m_buyBtnOrdinary: startNow

        type: "PurchaseDetailsDialogView"
    }

    Node {
        anchors.fill: parent

        ShopCaseStage {
            id: stage
            x: 0
            y: 40
            width: 420
            height: 380
        }

        Heading {
            id: name
            objectName: "PurchaseCaseName"
            x: 0
            y: 430
            width: 420
            height: 60
            fontSize: 52
            autoSize: true
        }
        Caption {
            id: kind
            x: 0
            y: 492
            width: 420
            height: 36
            fontSize: 30
            color: Theme.quietText
            font.letterSpacing: 2
        }

        Node {
            id: contents

            x: 460
            y: 20
            width: parent.width - x
            height: 344

            CellLayout {
                columns: 3
                cellSize: "220,172"
                spacing: 0
                alignment: "0.5,1"
            }
            CaseRewardSlot { id: slot0 }
            CaseRewardSlot { id: slot1 }
            CaseRewardSlot { id: slot2 }
            CaseRewardSlot { id: slot3 }
            CaseRewardSlot { id: slot4 }
            CaseRewardSlot { id: slot5 }
        }

        Body {
            id: sentence
            objectName: "PurchaseContents"
            x: 460
            y: 362
            width: parent.width - x
            height: 86
            fontSize: 26
            wrap: true
            color: Theme.softText
        }

        Node {
            id: progress
            active: false
        }

        RoomClock {
            id: clock
            objectName: "PurchaseClock"
            x: 460 + (parent.width - 460 - width) / 2
            y: 452
            size: 34
            tone: Theme.positive
            active: false
        }
    }

    PremiumButton {
        id: buy
        objectName: "PurchaseBuy"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.horizontalCenterOffset: 230
        anchors.bottom: parent.bottom
        width: 460
        fontSize: 48
        tone: Theme.green
        active: false
        onClicked: view.call("ClickedBuy")
    }

    SecondaryButton {
        id: startNow
        anchors.horizontalCenter: buy.horizontalCenter
        anchors.bottom: parent.bottom
        width: 460
        term: "GEN_CONTINUE"
        active: false
        onClicked: view.call("ClickedStartNow")
    }
}
