import QtQuick
import Tindral

// The price control of levelling and ranking up: green to pay, amber when gold is short, dulled when not possible.
// Its word stands above it; the price is on the key.
Node {
    id: control

    property string term: "CUE_LEVEL_UP"
    property bool hasUpsell: true
    signal activeClicked
    signal upsellClicked
    signal disabledClicked

    implicitWidth: 420
    implicitHeight: 150

    Script {
        type: "CustomButtonAdjustableText"
        property Item m_activeButton: active_
        property Item m_upsellButton: control.hasUpsell ? upsell : null
        property Item m_disabledButton: disabled
        property list<Item> tList: [active_.label, upsell.label, disabled.label]
        property Item m_activeTapArea: active_
        property Item m_disabledTapArea: disabled
        property Item m_upsellTapArea: control.hasUpsell ? upsell : null
        property Item m_disabledButtonInfo: disabled.label
    }

    Caption {
        width: parent.width
        height: 44
        term: control.term
        color: Theme.softText
        fontSize: 34
    }

    PrimaryButton {
        id: active_
        objectName: "Active"
        y: 50
        width: parent.width
        height: Theme.buttonHeight
        fontSize: 46
        active: false
        onClicked: control.activeClicked()
    }

    TextButton {
        id: upsell
        objectName: "Upsell"
        y: 50
        width: parent.width
        height: Theme.buttonHeight
        fontSize: 46
        tone: Theme.amber
        active: false
        onClicked: control.upsellClicked()
    }

    TextButton {
        id: disabled
        objectName: "Disabled"
        y: 50
        width: parent.width
        height: Theme.buttonHeight
        fontSize: 46
        dulled: true
        active: false
        onClicked: control.disabledClicked()
    }
}
