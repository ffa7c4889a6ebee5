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
            text: "DEVELOPER TESTS"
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
            hint: "Case id"
        }
        DevButton { x: scroller.width + Theme.gap - 400; y: 6; width: 190; text: "Use id"; objectName: "DoneInput"; onClicked: view.call("DoneInput") }
        DevButton { x: scroller.width + Theme.gap - 190; y: 6; width: 190; text: "Log"; objectName: "ToggleLog"; onClicked: view.call("ToggleLog") }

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
                pivot: Qt.point(0, 1)
                anchorMin: Qt.point(0, 1)

                Grid {
                    id: grid
                    columns: Math.max(2, Math.floor((scroller.width + spacing) / (300 + spacing)))
                    spacing: 14

                    DevButton { objectName: "OTOLaunch"; text: "One-time offer"; onClicked: view.call("OTOLaunch") }
                    DevButton { objectName: "OTOBreakCeiling"; text: "Break ceiling"; onClicked: view.call("OTOBreakCeiling") }
                    DevButton { objectName: "OTOBreakFloor"; text: "Break floor"; onClicked: view.call("OTOBreakFloor") }
                    DevButton { objectName: "TestOTOPopup"; text: "Offer popup"; onClicked: view.call("TestOTOPopup") }
                    DevButton { objectName: "OTOPromotion"; text: "Promotion offer"; onClicked: view.call("OTOPromotion") }
                    DevButton { objectName: "OnClickInterstitial"; text: "Interstitial"; onClicked: view.call("OnClickInterstitial") }
                    DevButton { objectName: "TestDoneInterstitial"; text: "Interstitial done"; onClicked: view.call("TestDoneInterstitial") }
                    DevButton { objectName: "DelayedOpenInterstitial"; text: "Interstitial in 5 s"; onClicked: view.call("DelayedOpenInterstitial") }
                    DevButton { objectName: "GetStartUp"; text: "Owned cues"; onClicked: view.call("GetStartUp") }
                    DevButton { objectName: "OpenCueCase"; text: "Open case 9017"; onClicked: view.call("OpenCueCase") }
                    DevButton { objectName: "ForceOpenCueCase"; text: "Tutorial case"; onClicked: view.call("ForceOpenCueCase") }
                    DevButton { objectName: "PlayRandomSFX"; text: "Random sound"; onClicked: view.call("PlayRandomSFX") }
                    DevButton { objectName: "PlayRandomLoopSFX"; text: "Random loop"; onClicked: view.call("PlayRandomLoopSFX") }
                    DevButton { objectName: "PlayBGM"; text: "Case music"; onClicked: view.call("PlayBGM") }
                    DevButton { objectName: "PromotionTest"; text: "Promotion dialog"; onClicked: view.call("PromotionTest") }
                    DevButton { objectName: "PromotionInMaster"; text: "Promoted status"; onClicked: view.call("PromotionInMaster") }
                    DevButton { objectName: "DemotionStagnant"; text: "New league status"; onClicked: view.call("DemotionStagnant") }
                    DevButton { objectName: "PromotionIndex0"; text: "First promotion"; onClicked: view.call("PromotionIndex0") }
                    DevButton { objectName: "PromotionIndex1"; text: "Next promotion"; onClicked: view.call("PromotionIndex1") }
                    DevButton { objectName: "PromotionIndex2And3"; text: "Demotion status"; onClicked: view.call("PromotionIndex2And3") }
                    DevButton { objectName: "DemotionDivisionId"; text: "Demote one"; onClicked: view.call("DemotionDivisionId") }
                    DevButton { objectName: "OnClickPlayerLevelUp"; text: "Level 99"; onClicked: view.call("OnClickPlayerLevelUp") }
                    DevButton { objectName: "TestDailyLoginReward"; text: "Daily rewards"; onClicked: view.call("TestDailyLoginReward") }
                    DevButton { objectName: "TestDailyRewardClaim"; text: "Daily claim"; onClicked: view.call("TestDailyRewardClaim") }
                    DevButton { objectName: "TestScheduleNotification"; text: "Notification"; onClicked: view.call("TestScheduleNotification") }
                    DevButton { objectName: "ShareLog"; text: "Send log file"; onClicked: logSender.call("SendLogFile") }
                    DevButton { objectName: "RoomReport"; text: "Room report"; onClicked: launcher.call("ShowRoomReport") }
                    DevButton { objectName: "SceneHud"; text: "HUD scene"; onClicked: launcher.call("Open", "HudTestScene") }
                    DevButton { objectName: "SceneUpperHud"; text: "Turn timers"; onClicked: launcher.call("Open", "UpperHudTestScene") }
                    DevButton { objectName: "SceneDivisions"; text: "Division history"; onClicked: launcher.call("Open", "DivisionTestScene") }
                    DevButton { objectName: "SceneTimers"; text: "Timers and texts"; onClicked: launcher.call("Open", "TimerTestScene") }
                    DevButton { objectName: "SceneMotion"; text: "Balls and arcs"; onClicked: launcher.call("Open", "MotionTestScene") }
                    DevButton { objectName: "ScenePurchases"; text: "Purchases"; onClicked: launcher.call("Open", "PurchaseTestScene") }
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
                    pivot: Qt.point(0, 1)
                    anchorMin: Qt.point(0, 1)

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
            DevButton { objectName: "DebugOverlayToggle"; width: 200; text: "Overlay"; onClicked: debugView.call("OnClick") }
            DevButton { objectName: "DebugOverlayClear"; x: 220; width: 200; text: "Clear"; onClicked: debugView.call("OnClear") }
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
