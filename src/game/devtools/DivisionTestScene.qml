import QtQuick
import Tindral

// The division history under its test key, with simulated promotions and stays, and the season room's stand-in.
TestSceneFrame {
    objectName: "DivisionTestScene"
    titleTerm: "DEV_DIVISIONS_TITLE"

    Script {
        id: tester
        property Item output: output
        type: "DivisionTester"
    }
    Script {
        id: seasons
        type: "SeasonRoomTester"
    }

    Panel {
        x: Theme.margin
        y: 120
        width: parent.width - 2 * Theme.margin
        height: parent.height - 320

        Scroller {
            id: scroller
            anchors.fill: parent
            anchors.margins: Theme.gap
            content: page

            Node {
                id: page
                width: scroller.width
                pivot: "0,1"
                anchorMin: "0,1"

                VerticalLayout { fitHeight: true }

                Body {
                    id: output
                    objectName: "DivisionOutput"
                    width: page.width
                    wrap: true
                    autoSize: false
                    fontSize: 30
                    horizontalAlignment: Text.AlignLeft
                    verticalAlignment: Text.AlignTop

                    SizeFitter { fitWidth: false; fitHeight: true }
                }
            }
        }
    }

    buttons: [
        DevButton { objectName: "DivisionUp"; width: 200; term: "DEV_DIVISION_UP"; onClicked: tester.call("OnClick", 1) },
        DevButton { objectName: "DivisionDown"; width: 200; term: "DEV_DIVISION_DOWN"; onClicked: tester.call("OnClick", -1) },
        DevButton { objectName: "DivisionWait"; width: 200; term: "DEV_DAYS_PASS"; onClicked: tester.call("OnClick", 0) },
        DevButton { objectName: "DivisionStay"; width: 200; term: "DEV_STAY"; onClicked: tester.call("SimulateStagnant") },
        DevButton { objectName: "DivisionAgain"; width: 200; term: "DEV_AGAIN"; onClicked: tester.call("AddPrevious") },
        DevButton { objectName: "DivisionPromoted"; width: 240; term: "DEV_PROMOTED_AT_START"; onClicked: tester.call("SimulatePromotionAtStartup") },
        DevButton { objectName: "DivisionDemoted"; width: 240; term: "DEV_DEMOTED_AT_START"; onClicked: tester.call("SimulateDemotionAtStartup") },
        DevButton { objectName: "DivisionRaw"; width: 200; term: "DEV_STORED_TEXT"; onClicked: tester.call("GetHistory") },
        DevButton { objectName: "DelayStart"; width: 200; term: "DEV_WAIT"; onClicked: tester.call("StartDelay") },
        DevButton { objectName: "DelayCancel"; width: 200; term: "DEV_CANCEL_WAIT"; onClicked: tester.call("CancelDelay") },
        DevButton { objectName: "SeasonAdd"; width: 220; term: "DEV_SEASON_ROOM_ON"; onClicked: seasons.call("AddSeasonRoom") },
        DevButton { objectName: "SeasonRemove"; width: 220; term: "DEV_SEASON_ROOM_OFF"; onClicked: seasons.call("RemoveSeasonRoom") }
    ]
}
