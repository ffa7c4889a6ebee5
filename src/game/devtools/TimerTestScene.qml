import QtQuick
import Tindral

// A clock that can run ten times as fast, a text that grows line by line, the menu music's fade and the R key.
TestSceneFrame {
    objectName: "TimerTestScene"
    titleTerm: "DEV_TIMERS_TITLE"

    Script {
        id: timer
        property Item timerText: clock
        type: "TimerTest"
    }
    Script {
        property Item textField: lines
        property Item scrollRect: scroller
        type: "TestText"
    }
    Script { type: "TestAudio" }
    Script { type: "TestRankup" }

    Panel {
        x: Theme.margin
        y: 140
        width: 700
        height: 300

        Glyph { x: Theme.gap; anchors.verticalCenter: parent.verticalCenter; name: "clock"; size: 120; tint: Theme.gold }
        Heading {
            id: clock
            objectName: "TimerText"
            x: 180
            width: parent.width - x - Theme.gap
            height: parent.height
            fontSize: 110
            color: Theme.gold
        }
    }
    Panel {
        x: 800
        y: 140
        width: parent.width - x - Theme.margin
        height: parent.height - 340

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
                    id: lines
                    objectName: "GrowingText"
                    width: page.width
                    wrap: true
                    autoSize: false
                    horizontalAlignment: Text.AlignLeft
                    verticalAlignment: Text.AlignTop

                    SizeFitter { fitWidth: false; fitHeight: true }
                }
            }
        }
    }

    buttons: [
        DevButton { objectName: "TimerStart"; width: 240; term: "DEV_TIMER_START"; onClicked: timer.call("StartTimer", 90) },
        DevButton { objectName: "TimerStop"; width: 200; term: "DEV_TIMER_STOP"; onClicked: timer.call("StopTimer") },
        DevButton { objectName: "TimerFast"; width: 240; term: "DEV_TIMER_FAST"; onClicked: timer.call("ToggleFastForward") }
    ]
}
