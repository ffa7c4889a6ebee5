import QtQuick
import Tindral

// A new display name: checked as it is typed, then confirmed, free the first time and for gems after that.
DialogFrame {
    id: frame

    panelWidth: 1040
    panelHeight: 700
    accent: Theme.blue
    term: "CHG_NAME_TITLE"
    onCloseClicked: view.call("OnClose")

    Script {
        id: view

        property Item m_inputTextInfo: field
        property Item m_buttonGemValueInfo: price
        property Item m_statusInfo: status
        property Item m_confirmWithGems: paid
        property Item m_confirmOnly: free
        property Item m_check: tick
        property Item m_redX: cross
        property Item m_btn_disabled_txt_noValue: freeButton.label
        property Item m_btn_disabled_txt_wValue: paidButton.label
        property Item m_btn_disabled_bg_noValue: freeDim
        property Item m_btn_enabled_bg_noValue: freeGlow
        property Item m_btn_disabled_bg_wValue: paidDim
        property Item m_btn_enabled_bg_wValue: paidGlow
        property Item m_buttonTap: freeButton
        property Item m_buttonTapwValue: paidButton

        type: "ChangePlayerNameDialogView"
    }

    Row {
        x: 0
        y: 8
        spacing: Theme.gap

        Item {
            width: 112
            height: 112

            Rectangle {
                anchors.fill: parent
                radius: width / 2
                gradient: Gradient {
                    GradientStop { position: 0; color: Theme.lit(Theme.blue, 0.25) }
                    GradientStop { position: 1; color: Qt.darker(Theme.blue, 1.6) }
                }
                border.color: Theme.lit(Theme.blue, 0.4)
                border.width: 3
            }
            Glyph { anchors.centerIn: parent; name: "edit"; size: 60 }
        }

        Body {
            width: frame.panelWidth - 2 * Theme.margin - 112 - Theme.gap
            height: 112
            term: "CHG_NAME_HINT"
            wrap: true
            horizontalAlignment: Text.AlignLeft
            color: Theme.softText
        }
    }

    TextField {
        id: field
        objectName: "NameField"
        y: 150
        width: parent.width
        maximumLength: 24
        hintTerm: "CHG_NAME_PLACEHOLDER"
        invalid: cross.active
    }

    Item {
        y: 256
        width: parent.width
        height: 60

        Node {
            id: tick
            objectName: "Tick"
            width: 52
            height: 52
            anchors.verticalCenter: parent.verticalCenter

            Rectangle { anchors.fill: parent; radius: width / 2; color: Theme.green }
            Glyph { anchors.centerIn: parent; name: "check"; size: 38 }
        }
        Node {
            id: cross
            objectName: "Cross"
            width: 52
            height: 52
            anchors.verticalCenter: parent.verticalCenter

            Rectangle { anchors.fill: parent; radius: width / 2; color: Theme.red }
            Glyph { anchors.centerIn: parent; name: "close"; size: 34 }
        }
        Body {
            id: status
            objectName: "Status"
            x: 72
            width: parent.width - x
            height: parent.height
            horizontalAlignment: Text.AlignLeft
            color: cross.active ? Theme.negative : tick.active ? Theme.positive : Theme.quietText
        }
    }

    Node {
        id: free
        objectName: "FreeChange"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        width: 460
        height: Theme.buttonHeight + 60

        Caption {
            width: parent.width
            height: 44
            term: "CHG_NAME_FIRST_FREE"
            color: Theme.positive
        }
        Node {
            id: freeGlow
            active: false
            anchors.fill: freeButton
            anchors.margins: -10
            Rectangle { anchors.fill: parent; radius: 30; color: "transparent"; border.color: Theme.lit(Theme.green, 0.3); border.width: 4; opacity: 0.6 }
        }
        PrimaryButton {
            id: freeButton
            objectName: "ConfirmFree"
            anchors.bottom: parent.bottom
            width: parent.width
            term: "CHG_NAME_CONFIRM"
            interactable: false
            onClicked: view.call("OnClickConfirmOnly")
        }
        Node {
            id: freeDim
            anchors.fill: freeButton
        }
    }

    Node {
        id: paid
        objectName: "PaidChange"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        width: 560
        height: Theme.buttonHeight + 60

        Caption {
            width: parent.width / 2 - Theme.smallGap / 2
            height: 44
            term: "CHG_NAME_PRICE"
            horizontalAlignment: Text.AlignRight
            color: Theme.quietText
        }
        Heading {
            id: price
            objectName: "Price"
            x: parent.width / 2 + Theme.smallGap / 2
            width: parent.width / 2 - Theme.smallGap / 2
            height: 44
            fontSize: 40
            horizontalAlignment: Text.AlignLeft
        }
        Node {
            id: paidGlow
            active: false
            anchors.fill: paidButton
            anchors.margins: -10
            Rectangle { anchors.fill: parent; radius: 30; color: "transparent"; border.color: Theme.lit(Theme.gem, 0.2); border.width: 4; opacity: 0.6 }
        }
        PremiumButton {
            id: paidButton
            objectName: "ConfirmPaid"
            anchors.bottom: parent.bottom
            width: parent.width
            icon: "icon_gem"
            term: "CHG_NAME_CONFIRM"
            interactable: false
            onClicked: view.call("OnClickConfirmWithValue")
        }
        Node {
            id: paidDim
            anchors.fill: paidButton
        }
    }
}
