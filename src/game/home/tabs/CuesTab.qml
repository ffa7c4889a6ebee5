import QtQuick
import Tindral

// The cue collection: a card for every owned cue, the one in use first.
TabPage {
    id: tab

    objectName: "CuesTab"
    icon: "nav_cues"
    titleTerm: "HOME_TAB_CUES"

    Script {
        type: "CueScreenView"
        property Item m_discoveredText: discovered
        property Item m_panelView: panel
    }

    Node {
        id: panel
        objectName: "CueList"
        anchors.fill: parent
        anchors.leftMargin: Theme.margin
        anchors.rightMargin: Theme.margin

        Script {
            id: list
            type: "ButtonsAndListPanelViewCue"
            property Item m_container: cards
            property list<Item> buttons: [allCues]
            property var templateList: ["HomeCueCard"]
        }

        Item {
            id: bar
            width: parent.width
            height: 84

            Tappable {
                id: allCues
                objectName: "AllCues"
                property bool selected: false
                width: 300
                height: 76
                onClicked: button.call("OnClick")

                Script {
                    id: button
                    type: "NavigationButton"
                    property int navigationId: 15
                    property int navigationGroup: 6
                }
                Rectangle {
                    anchors.fill: parent
                    radius: Theme.smallRadius
                    color: Theme.blue
                    border.color: Theme.lit(Theme.blue, 0.3)
                    border.width: 2
                }
                Heading { anchors.fill: parent; anchors.topMargin: 4; fontSize: 44; term: "CUES_ALL" }
            }
            Body {
                id: discovered
                objectName: "Discovered"
                anchors.centerIn: parent
                fontSize: 44
                font.weight: Font.Black
            }
            SecondaryButton {
                objectName: "SortByLevel"
                anchors.right: parent.right
                width: 300
                height: 76
                icon: "glyph_sort"
                term: "CUES_SORT_LEVEL"
                onClicked: list.call("ClickedByLevel")
            }
        }

        Scroller {
            id: scroller
            objectName: "CueCards"
            anchors.top: bar.bottom
            anchors.topMargin: Theme.smallGap
            anchors.bottom: parent.bottom
            width: parent.width
            content: cards

            Script { type: "ScrollViewHelper" }
            Node {
                id: cards
                width: scroller.width
                pivot: "0,1"
                anchorMin: "0,1"

                CellLayout {
                    // The cards are drawn at three quarters of their size.
                    cellSize: "300,470"
                    spacing: -40
                    alignment: "0.5,1"
                    fitHeight: true
                }
            }
        }
    }
}
