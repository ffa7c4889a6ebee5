import QtQuick
import Tindral

// The club's chat.
TabPage {
    id: tab

    objectName: "ClubTab"
    icon: "nav_club"
    titleTerm: "HOME_TAB_CLUB"

    Script {
        type: "ClubsScreenView"
        property Item m_chatView: chat
        property Item m_defaultCover: cover
    }
    ClosedNotice {
        id: cover
        active: false
        term: "HOME_NOT_OPEN_CLUB"

        Picture { anchors.centerIn: parent; sprite: "nav_club" }
    }
    Panel {
        id: chat
        objectName: "ClubChat"
        anchors.centerIn: parent
        width: 1620
        height: tab.height - 68

        Script {
            id: view
            type: "ClubChatView"
            property string m_sourceRendererChatOwn: "ClubChatOwnRow"
            property string m_sourceRendererChatOthers: "ClubChatRow"
            property string m_sourceRendererNotification: "ClubNoticeRow"
            property string m_sourceRendererWarning: "ClubWarningRow"
            property Item m_container: rows
            property Item m_scrollView: scroller
        }
        Item {
            id: side
            x: Theme.gap
            y: Theme.gap
            width: 400
            height: parent.height - 2 * y

            Sunburst { anchors.centerIn: crest; width: 420; height: width; tint: Qt.alpha(Theme.rarityColor(3), 0.7) }
            Picture {
                id: crest
                anchors.centerIn: parent
                anchors.verticalCenterOffset: -110
                sprite: "nav_club"
            }
            Heading {
                anchors.top: crest.bottom
                anchors.topMargin: Theme.gap
                width: parent.width
                fontSize: Theme.titleSize
                term: "CLUB_CHAT_TITLE"
            }
            PrimaryButton {
                objectName: "Send"
                anchors.bottom: parent.bottom
                width: parent.width
                icon: "glyph_chat"
                term: "CLUB_SAY_HI"
                onClicked: view.call("OnAddChat")
            }
        }
        Well {
            anchors.left: side.right
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            anchors.margins: Theme.gap
            color: Theme.well

            Body {
                anchors.centerIn: parent
                shows: rows.children.length === 0
                color: Theme.quietText
                term: "CLUB_CHAT_EMPTY"
            }
            Scroller {
                id: scroller
                objectName: "Messages"
                anchors.fill: parent
                anchors.margins: 2
                content: rows

                Script { type: "ScrollViewHelper" }
                Node {
                    id: rows
                    width: scroller.width
                    pivot: "0,1"
                    anchorMin: "0,1"

                    VerticalLayout { spacing: 16; padding: Theme.gap; fitHeight: true }
                }
            }
        }
    }
}
