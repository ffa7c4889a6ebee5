import QtQuick
import Tindral

// The developer's test panel over the home screen: a switch, the buttons, the case field and the developer log.
Node {
    id: panel

    objectName: "FeatureTestPanel"
    anchors.fill: parent
    z: 50

    Script {
        id: view

        property Item content: body
        property Item myInputField: caseField
        property Item logSection: logArea
        property Item logField: logText

        type: "FeatureTestModule"
    }
    Script {
        id: launcher

        property Item m_layer: scenes

        type: "TestSceneLauncher"
    }

    Tappable {
        objectName: "DevPanelToggle"
        x: 20
        y: parent.height - 300
        width: 96
        height: 96

        Rectangle {
            anchors.fill: parent
            radius: 22
            color: "#e0141f3c"
            border.color: Theme.amber
            border.width: 3
        }
        Glyph { anchors.centerIn: parent; name: "settings"; size: 56; tint: Theme.amber }
        onClicked: view.call("OnClickShow")
    }

    Node {
        id: body
        objectName: "DevPanel"
        x: 140
        y: 160
        width: parent.width - x - 40
        height: parent.height - 320
        hit: true

        readonly property real columnWidth: 560

        Rectangle { anchors.fill: parent; radius: 26; color: "#f0101830"; border.color: Theme.amber; border.width: 3 }

        Heading {
            x: Theme.gap
            y: 10
            width: 500
            height: 60
            term: "DEV_PANEL_TITLE"
            fontSize: 44
            color: Theme.amber
            horizontalAlignment: Text.AlignLeft
        }

        TextField {
            id: caseField
            objectName: "CaseIdField"
            x: scroller.width + Theme.gap - width - 420
            y: 12
            width: 300
            height: 64
            hintTerm: "DEV_CASE_ID"
        }
        DevButton { x: scroller.width + Theme.gap - 400; y: 6; width: 190; term: "DEV_USE_ID"; objectName: "DoneInput"; onClicked: view.call("DoneInput") }
        DevButton { x: scroller.width + Theme.gap - 190; y: 6; width: 190; term: "DEV_LOG"; objectName: "ToggleLog"; onClicked: view.call("ToggleLog") }

        Scroller {
            id: scroller
            objectName: "DevButtons"
            x: Theme.gap
            y: 96
            width: parent.width - 3 * Theme.gap - body.columnWidth
            height: parent.height - y - Theme.gap
            content: buttons

            Node {
                id: buttons
                width: scroller.width
                height: grid.height + 20
                pivot: "0,1"
                anchorMin: "0,1"

                Grid {
                    id: grid
                    columns: Math.max(2, Math.floor((scroller.width + spacing) / (300 + spacing)))
                    spacing: 14

                    DevButton { objectName: "OTOLaunch"; term: "DEV_ONE_TIME_OFFER"; onClicked: view.call("OTOLaunch") }
                    DevButton { objectName: "OTOBreakCeiling"; term: "DEV_BREAK_CEILING"; onClicked: view.call("OTOBreakCeiling") }
                    DevButton { objectName: "OTOBreakFloor"; term: "DEV_BREAK_FLOOR"; onClicked: view.call("OTOBreakFloor") }
                    DevButton { objectName: "TestOTOPopup"; term: "DEV_OFFER_POPUP"; onClicked: view.call("TestOTOPopup") }
                    DevButton { objectName: "OTOPromotion"; term: "DEV_PROMOTION_OFFER"; onClicked: view.call("OTOPromotion") }
                    DevButton { objectName: "OnClickInterstitial"; term: "DEV_INTERSTITIAL"; onClicked: view.call("OnClickInterstitial") }
                    DevButton { objectName: "TestDoneInterstitial"; term: "DEV_INTERSTITIAL_DONE"; onClicked: view.call("TestDoneInterstitial") }
                    DevButton { objectName: "DelayedOpenInterstitial"; term: "DEV_INTERSTITIAL_DELAYED"; onClicked: view.call("DelayedOpenInterstitial") }
                    DevButton { objectName: "GetStartUp"; term: "DEV_OWNED_CUES"; onClicked: view.call("GetStartUp") }
                    DevButton { objectName: "OpenCueCase"; term: "DEV_OPEN_CASE"; onClicked: view.call("OpenCueCase") }
                    DevButton { objectName: "ForceOpenCueCase"; term: "DEV_TUTORIAL_CASE"; onClicked: view.call("ForceOpenCueCase") }
                    DevButton { objectName: "PlayRandomSFX"; term: "DEV_RANDOM_SOUND"; onClicked: view.call("PlayRandomSFX") }
                    DevButton { objectName: "PlayRandomLoopSFX"; term: "DEV_RANDOM_LOOP"; onClicked: view.call("PlayRandomLoopSFX") }
                    DevButton { objectName: "PlayBGM"; term: "DEV_CASE_MUSIC"; onClicked: view.call("PlayBGM") }
                    DevButton { objectName: "PromotionTest"; term: "DEV_PROMOTION_DIALOG"; onClicked: view.call("PromotionTest") }
                    DevButton { objectName: "PromotionInMaster"; term: "DEV_PROMOTED_STATUS"; onClicked: view.call("PromotionInMaster") }
                    DevButton { objectName: "DemotionStagnant"; term: "DEV_NEW_LEAGUE_STATUS"; onClicked: view.call("DemotionStagnant") }
                    DevButton { objectName: "PromotionIndex0"; term: "DEV_FIRST_PROMOTION"; onClicked: view.call("PromotionIndex0") }
                    DevButton { objectName: "PromotionIndex1"; term: "DEV_NEXT_PROMOTION"; onClicked: view.call("PromotionIndex1") }
                    DevButton { objectName: "PromotionIndex2And3"; term: "DEV_DEMOTION_STATUS"; onClicked: view.call("PromotionIndex2And3") }
                    DevButton { objectName: "DemotionDivisionId"; term: "DEV_DEMOTE_ONE"; onClicked: view.call("DemotionDivisionId") }
                    DevButton { objectName: "OnClickPlayerLevelUp"; term: "DEV_LEVEL_99"; onClicked: view.call("OnClickPlayerLevelUp") }
                    DevButton { objectName: "TestDailyLoginReward"; term: "DEV_DAILY_REWARDS"; onClicked: view.call("TestDailyLoginReward") }
                    DevButton { objectName: "TestDailyRewardClaim"; term: "DEV_DAILY_CLAIM"; onClicked: view.call("TestDailyRewardClaim") }
                    DevButton { objectName: "TestScheduleNotification"; term: "DEV_NOTIFICATION"; onClicked: view.call("TestScheduleNotification") }
                    DevButton { objectName: "ShareLog"; term: "DEV_SEND_LOG"; onClicked: logSender.call("SendLogFile") }
                    DevButton { objectName: "RoomReport"; term: "DEV_ROOM_REPORT"; onClicked: launcher.call("ShowRoomReport") }
                    DevButton { objectName: "SceneHud"; term: "DEV_SCENE_HUD"; onClicked: launcher.call("Open", "HudTestScene") }
                    DevButton { objectName: "SceneUpperHud"; term: "DEV_SCENE_TIMERS_TURN"; onClicked: launcher.call("Open", "UpperHudTestScene") }
                    DevButton { objectName: "SceneDivisions"; term: "DEV_SCENE_DIVISIONS"; onClicked: launcher.call("Open", "DivisionTestScene") }
                    DevButton { objectName: "SceneTimers"; term: "DEV_SCENE_TIMERS"; onClicked: launcher.call("Open", "TimerTestScene") }
                    DevButton { objectName: "SceneMotion"; term: "DEV_SCENE_MOTION"; onClicked: launcher.call("Open", "MotionTestScene") }
                    DevButton { objectName: "ScenePurchases"; term: "DEV_SCENE_PURCHASES"; onClicked: launcher.call("Open", "PurchaseTestScene") }
                }
            }
        }

        Node {
            id: logArea
            objectName: "DevLog"
            x: parent.width - width - Theme.gap
            y: Theme.gap
            width: body.columnWidth
            height: overlay.y - 252 - 2 * Theme.gap
            hit: true

            Rectangle { anchors.fill: parent; radius: 22; color: "#f0070b18"; border.color: Theme.outline; border.width: 2 }

            Scroller {
                id: logScroller
                anchors.fill: parent
                anchors.margins: 16
                content: logPage

                Node {
                    id: logPage
                    width: logScroller.width
                    pivot: "0,1"
                    anchorMin: "0,1"

                    VerticalLayout { fitHeight: true }

                    Caption {
                        id: logText
                        objectName: "DevLogText"
                        width: logPage.width
                        wrap: true
                        autoSize: false
                        fontSize: 22
                        color: Theme.softText
                        horizontalAlignment: Text.AlignLeft
                        verticalAlignment: Text.AlignTop

                        SizeFitter { fitWidth: false; fitHeight: true }
                    }
                }
            }
        }

        Node {
            id: overlay
            objectName: "DebugOverlay"
            x: parent.width - width - Theme.gap
            y: parent.height - height - Theme.gap
            width: body.columnWidth
            height: 76

            Script {
                id: debugView

                property Item debugText: overlayText
                property Item panel: overlayBody
                property bool activate: true

                type: "DebugView"
            }
            DevButton { objectName: "DebugOverlayToggle"; width: 200; term: "DEV_OVERLAY"; onClicked: debugView.call("OnClick") }
            DevButton { objectName: "DebugOverlayClear"; x: 220; width: 200; term: "DEV_CLEAR"; onClicked: debugView.call("OnClear") }
            Node {
                id: overlayBody
                y: -height - 12
                width: parent.width
                height: 240

                Rectangle { anchors.fill: parent; radius: 18; color: "#d0070b18"; border.color: Theme.outline; border.width: 2 }
                Caption {
                    id: overlayText
                    objectName: "DebugOverlayText"
                    anchors.fill: parent
                    anchors.margins: 14
                    wrap: true
                    fontSize: 22
                    color: Theme.positive
                    horizontalAlignment: Text.AlignLeft
                    verticalAlignment: Text.AlignBottom
                }
            }
        }
    }

    Script {
        id: logSender
        type: "MobileLogSender"
    }
    Script { type: "GlobalUIClickLogger" }

    Node {
        id: scenes
        objectName: "TestScenes"
        anchors.fill: parent
    }
}
