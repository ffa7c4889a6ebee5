import QtQuick
import Tindral

// The widgets that grow and scroll.
Node {
    anchors.centerIn: parent
    width: 1500
    height: 900

    Panel {
        width: 680; height: parent.height

        RecyclingList {
            objectName: "List"
            anchors.fill: parent
            anchors.margins: 30
            entry: "WidgetListRow"
            poolSize: 14

            VerticalLayout { spacing: Theme.smallGap; fitHeight: true }
        }
    }

    Panel {
        x: 740; width: 760; height: parent.height

        Node {
            x: 30; y: 30; width: 700; height: 400

            VerticalLayout { alignment: "0,1" }
            Repeater {
                model: ["Good game!", "That bank shot into the corner was the best I have seen all week. Another rack, and this time I break?"]

                Node {
                    id: message

                    required property string modelData

                    width: 700

                    Script {
                        type: "TextAndBackgroundUpdater"
                        property Item m_textComponent: words
                        property Item m_backgroundImage: bubble
                        property real m_padding: 44
                    }
                    Well {
                        id: bubble
                        width: 700

                        Body { id: words; anchors.centerIn: parent; width: 650; wrap: true; horizontalAlignment: Text.AlignLeft; text: message.modelData }
                    }
                }
            }
        }

        Scroller {
            id: log
            x: 30; y: 620; width: 700; height: 250
            content: lines

            Script { type: "TextScrollerView"; property Item textField: lines; property Item scrollRect: log }
            Caption { id: lines; width: 700; wrap: true; pivot: "0,1"; anchorMin: "0,1" }
        }

        Node {
            x: 30; y: 400; width: 700; height: 90

            Script { type: "AutoCenterTimerUI"; property Item textComponent: time; property Item imageComponent: clock }
            Glyph { id: clock; name: "clock"; size: 60 }
            Heading { id: time; width: 170; text: "04:59" }
        }
    }
}
