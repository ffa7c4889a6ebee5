import QtQuick
import Tindral

// Between matches: the featured case of the shop's reels, the cue it promises, and how long it is on offer.
DialogFrame {
    id: frame

    panelWidth: 1500
    panelHeight: 820
    accent: Theme.gold
    term: "INTERSTITIAL_TITLE"
    onCloseClicked: view.call("OnClose")

    Script {
        id: view

        property list<Item> m_lootBoxes: stage.cases
        property list<Item> m_lootBoxCovers: stage.covers
        property Item m_propPower: power
        property Item m_propSpin: spin
        property Item m_propGuideline: guideline
        property Item m_propAccuracy: accuracy
        property Item m_propTime: time
        property Item m_lootNameInfo: name
        property Item m_timerDisplayInfo: clock.label
        property Item m_rarityInfo: rarity
        property Item m_snakeGo: snake
        property Item m_cueGo: cue
        property Item m_getItNowGo: getItNow

        type: "InterstitialDialogView"
    }

    Node {
        anchors.fill: parent

        Node {
            id: snake

            x: 0
            y: 0
            width: 560
            height: 560
            active: false

            Sunburst { anchors.centerIn: parent; width: 680; height: width; tint: Qt.alpha(Theme.gold, 0.35) }
            Picture {
                anchors.centerIn: parent
                width: 520
                height: width
                sprite: "fx_ring"
                tint: Qt.alpha(Theme.rarityColor(5), 0.6)

                NumberAnimation on rotation {
                    running: visible
                    from: 360
                    to: 0
                    duration: 20000
                    loops: Animation.Infinite
                }
            }
        }

        ShopCaseStage {
            id: stage
            x: 60
            y: 60
            width: 440
            height: 420
        }

        Heading {
            id: name
            objectName: "InterstitialCaseName"
            x: 0
            y: 500
            width: 560
            height: 66
            fontSize: 60
            autoSize: true
        }
        Caption {
            id: rarity
            x: 0
            y: 568
            width: 560
            height: 40
            fontSize: 32
            color: Theme.rarityColor(5)
            font.letterSpacing: 3
        }

        Node {
            id: cue

            x: 620
            y: 10
            width: 780
            height: 90
            active: false

            Picture {
                anchors.centerIn: parent
                width: 760
                height: 38
                sprite: "cue_7"
                rotation: -4
            }
        }

        Node {
            x: 640
            y: 100
            width: 560
            height: 300

            VerticalLayout { spacing: 8; alignment: "0,1" }
            InterstitialStatRow { id: power }
            InterstitialStatRow { id: spin }
            InterstitialStatRow { id: guideline }
            InterstitialStatRow { id: accuracy }
            InterstitialStatRow { id: time }
        }

        Well {
            x: 660
            y: 400
            width: 520
            height: 104

            Caption {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 8
                term: "INTERSTITIAL_ENDS"
                fontSize: 28
                color: Theme.quietText
            }
            RoomClock {
                id: clock
                objectName: "InterstitialTimer"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 48
                size: 40
                tone: Theme.gold
            }
        }
    }

    PrimaryButton {
        id: getItNow
        objectName: "InterstitialGetItNow"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.horizontalCenterOffset: 240
        anchors.bottom: parent.bottom
        width: 520
        term: "INTERSTITIAL_GET_IT_NOW"
        active: false
        onClicked: view.call("OnClickedGetItNow")
    }
}
