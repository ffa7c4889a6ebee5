import QtQuick
import Tindral

// The six display languages, each with its flag; the chosen one is lit.
DialogFrame {
    id: frame

    panelWidth: 1300
    panelHeight: 800
    accent: Theme.blue
    term: "LANGUAGE_TITLE"
    onCloseClicked: view.call("OnClose")

    Script {
        id: view

        property list<Item> selectionSlots: [english, german, spanish, french, italian, portuguese]

        type: "LanguageSelectionDialogView"
    }

    Grid {
        anchors.centerIn: parent
        columns: 3
        spacing: Theme.gap

        LanguageSlot { id: english; objectName: "English"; language: 0; flag: "flag_english"; text: "English" }
        LanguageSlot { id: german; objectName: "German"; language: 1; flag: "flag_german"; text: "Deutsch" }
        LanguageSlot { id: spanish; objectName: "Spanish"; language: 2; flag: "flag_spanish"; text: "Español" }
        LanguageSlot { id: french; objectName: "French"; language: 3; flag: "flag_french"; text: "Français" }
        LanguageSlot { id: italian; objectName: "Italian"; language: 4; flag: "flag_italian"; text: "Italiano" }
        LanguageSlot { id: portuguese; objectName: "Portuguese"; language: 5; flag: "flag_portuguese"; text: "Português" }
    }
}
