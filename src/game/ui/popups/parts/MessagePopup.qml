import QtQuick
import Tindral

// A complete popup around a MessageFrame: most templates only add a picture and their terms.
MessageFrame {
    id: popup

    property string viewType: "BasePopup"
    property string sound: "SFX_UI_Open"

    view: Script {
        type: popup.viewType
        property Item m_titleText: popup.titleLabel
        property Item m_descriptionText: popup.descriptionLabel
        property Item m_buttonLabelText: popup.acceptButton.label
        property Item m_buttonLabelCancelText: popup.cancelButton.label
        property string m_openSound: popup.sound
    }
}
