import QtQuick
import Tindral

// The terms and the privacy policy: an introduction with both links and the choice, and a viewer for either text.
DialogFrame {
    id: frame

    panelWidth: 1500
    panelHeight: 940
    accent: Theme.slate
    term: "EULA_TITLE"
    closable: false

    Script {
        id: view

        property Item m_webViewContent: viewer
        property Item m_clickableText: intro
        property Item m_content: content
        property Item m_contentLinks: content
        property Item scrollRect: scroller

        type: "EulaDialogView"
    }

    Item {
        width: parent.width
        height: parent.height

        Item {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 20
            width: 220
            height: 220

            Rectangle {
                anchors.fill: parent
                radius: width / 2
                gradient: Gradient {
                    GradientStop { position: 0; color: Theme.lit(Theme.blue, 0.2) }
                    GradientStop { position: 1; color: Qt.darker(Theme.blue, 2) }
                }
                border.color: Theme.gold
                border.width: 4
            }
            Glyph { anchors.centerIn: parent; name: "document"; size: 120; tint: Theme.gold }
        }

        Body {
            id: intro
            objectName: "Intro"
            y: 290
            width: parent.width
            height: 220
            wrap: true
            hit: true
            term: "EULA_INTRO"

            Script { type: "ClickableText"; property var linkTextList: ["tos", "pp"] }
        }

        DangerButton {
            objectName: "Disagree"
            anchors.bottom: parent.bottom
            width: (parent.width - Theme.gap) / 2
            term: "EULA_DISAGREE"
            onClicked: view.call("OnClickDisagree")
        }
        PrimaryButton {
            objectName: "Agree"
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            width: (parent.width - Theme.gap) / 2
            term: "EULA_AGREE"
            onClicked: view.call("OnClickAccept")
        }
    }

    Node {
        id: viewer
        objectName: "PolicyViewer"
        x: -Theme.margin + 3
        y: -Theme.margin
        width: parent.width + 2 * Theme.margin - 6
        height: parent.height + 2 * Theme.margin - 3
        hit: true

        Rectangle { anchors.fill: parent; radius: 30; color: Theme.panelBottom }

        Scroller {
            id: scroller
            objectName: "PolicyScroll"
            x: Theme.margin
            y: Theme.gap
            width: parent.width - 2 * Theme.margin
            height: parent.height - Theme.gap - 136
            content: page

            Node {
                id: page
                objectName: "PolicyPage"
                width: scroller.width
                pivot: "0,1"
                anchorMin: "0,1"

                VerticalLayout { padding: Theme.gap; spacing: 0; fitHeight: true }

                Body {
                    id: content
                    objectName: "PolicyText"
                    width: page.width - 2 * Theme.gap
                    wrap: true
                    autoSize: false
                    hit: true
                    fontSize: 30
                    horizontalAlignment: Text.AlignLeft
                    verticalAlignment: Text.AlignTop

                    Script { type: "HyperlinkTMPro"; property Item m_text: content }
                    SizeFitter { fitWidth: false; fitHeight: true }
                }
            }
        }
        PrimaryButton {
            objectName: "CloseViewer"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: Theme.gap
            width: 420
            term: "EULA_CLOSE_VIEWER"
            onClicked: view.call("CloseWebView")
        }
    }
}
