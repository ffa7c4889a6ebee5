import QtQuick
import Tindral

Node {
    id: root

    // How far each player's portrait is from the middle of the screen, and where it ends below.
    property real portraitOffset: 735
    property real portraitBottom: 150

    anchors.fill: parent
    objectName: "QuickChat"

    Script {
        type: "QuickChatMainView"
        property Item m_chatReceiverView: bubbles
        property Item m_chatSelectionView: picker
        property Item m_chatBottomController: bar
        property Item m_quickChatContainer: container
    }

    Node {
        id: container
        anchors.fill: parent

        Node {
            id: bubbles
            x: root.width / 2
            y: root.portraitBottom

            Script {
                type: "QuickChatReceiverView"
                property Item m_groupPlayerArea: own
                property Item m_groupOpponentArea: opponents
            }
            QuickChatBubble { id: own; objectName: "OwnBubble"; x: -root.portraitOffset }
            QuickChatBubble { id: opponents; objectName: "OpponentBubble"; x: root.portraitOffset; leftward: true }
        }

        Node {
            id: picker
            objectName: "ChatPicker"
            anchors.fill: parent
            active: false

            Script { id: pickerView; type: "QuickChatSelectionView" }
            Animator {
                initial: "Open"

                Clip {
                    name: "Open"
                    ParallelAnimation {
                        NumberAnimation { target: panel; property: "opacity"; from: 0; to: 1; duration: Theme.quick }
                        NumberAnimation { target: panel; property: "scale"; from: 0.8; to: 1; duration: Theme.normal; easing.type: Easing.OutBack }
                    }
                }
            }
            Pressable { objectName: "Outside"; anchors.fill: parent; onClicked: pickerView.call("dismiss") }
            Panel {
                id: panel
                x: bar.x - width - Theme.gap
                y: bar.y + bar.height - height
                width: 740
                height: 580
                hit: true
                transformOrigin: Item.BottomRight

                Grid {
                    x: Theme.gap
                    y: Theme.gap
                    columns: 4
                    spacing: Theme.smallGap

                    Repeater {
                        model: 8
                        QuickChatButton { required property int index; item: index + 1; width: 164; height: 124 }
                    }
                }
                Grid {
                    x: Theme.gap
                    y: 304
                    columns: 3
                    spacing: Theme.smallGap

                    Repeater {
                        model: 9
                        QuickChatButton { required property int index; item: index + 9; width: 222.6; height: 76 }
                    }
                }
            }
        }

        Node {
            id: bar
            x: root.width - width - Theme.gap
            y: root.height - height - Theme.gap
            width: 92
            height: 92

            Script {
                id: barView
                type: "QuickChatBottomController"
                property Item m_quickChat: open
                property Item m_mute: mute
                property Item m_unmute: unmute
            }
            IconButton { id: open; objectName: "Chat"; glyph: "chat"; onClicked: barView.call("ClickedThreeDots") }
            IconButton { id: mute; objectName: "MuteChat"; glyph: "sound_off"; tone: Theme.red; active: false; onClicked: barView.call("ClickedMute") }
            IconButton { id: unmute; objectName: "UnmuteChat"; glyph: "chat"; tone: Theme.green; active: false; onClicked: barView.call("ClickedGreen") }
        }
    }
}
