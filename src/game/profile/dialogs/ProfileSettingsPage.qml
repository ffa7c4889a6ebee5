import QtQuick
import Tindral

// The settings page of the profile: sound and vibration, the language, the legal texts, the sign-in and the version.
// Made into the profiles dialog's holder, which its buttons lead back to.
Node {
    id: page

    signal language
    signal terms
    signal privacy
    signal signIn

    anchors.fill: parent
    onLanguage: view.call("OnClickLanguage")
    onTerms: view.call("OnClickTermsOfService")
    onPrivacy: view.call("OnClickPrivacy")
    onSignIn: view.call("OnClickGoogle")

    // The rows share the height above the version's strip, so that the page leaves no empty band.
    readonly property real rowHeight: (height - 80 - 3 * Theme.gap) / 3

    Script {
        id: view

        property Item m_versionLabel: version
        property Item m_userIdLabel: userId
        property list<Item> m_localizationLabel: [english, german, spanish, french, italian, portuguese]
        property Item m_googleSignInButton: signInButton
        property bool m_googleActive: true

        type: "SettingsSubDialogView"
    }

    Column {
        id: rows
        width: (parent.width - Theme.gap) / 2
        spacing: Theme.gap

        VolumeRow { height: page.rowHeight; glyph: "music"; term: "POPUP_MUSIC"; volumeType: 1 }
        VolumeRow { height: page.rowHeight; glyph: "sound"; term: "POPUP_EFFECTS"; volumeType: 0 }
        Well {
            width: parent.width
            height: page.rowHeight
            // Where the feature is off, the setting hides its switch, and the row goes with it.
            shows: vibration.active

            Glyph { x: Theme.gap; anchors.verticalCenter: parent.verticalCenter; name: "vibration"; size: 56; tint: Theme.quietText }
            Body {
                x: 104
                width: vibration.x - x - Theme.gap
                height: parent.height
                term: "PROFILE_VIBRATION"
                horizontalAlignment: Text.AlignLeft
            }
            Script {
                id: vibrationSetting
                type: "CustomToggle"
                property Item switcher: vibration
            }
            ToggleSwitch {
                id: vibration
                objectName: "Vibration"
                x: parent.width - width - Theme.gap
                anchors.verticalCenter: parent.verticalCenter
                onToggled: vibrationSetting.call("OnSwitcherToggleChange")
            }
        }
    }

    Node {
        id: right
        x: rows.width + Theme.gap
        width: rows.width
        height: parent.height

        Well {
            width: parent.width
            height: page.rowHeight

            Glyph { x: Theme.gap; anchors.verticalCenter: parent.verticalCenter; name: "language"; size: 56; tint: Theme.quietText }
            Body {
                x: 104
                width: 260
                height: parent.height
                term: "PROFILE_LANGUAGE"
                horizontalAlignment: Text.AlignLeft
            }
            Node {
                x: 370
                width: languageButton.x - x - Theme.gap
                height: parent.height

                Heading { id: english; objectName: "LanguageEnglish"; anchors.fill: parent; text: "English"; fontSize: 44; color: Theme.gold }
                Heading { id: german; objectName: "LanguageGerman"; anchors.fill: parent; text: "Deutsch"; fontSize: 44; color: Theme.gold }
                Heading { id: spanish; objectName: "LanguageSpanish"; anchors.fill: parent; text: "Español"; fontSize: 44; color: Theme.gold }
                Heading { id: french; objectName: "LanguageFrench"; anchors.fill: parent; text: "Français"; fontSize: 44; color: Theme.gold }
                Heading { id: italian; objectName: "LanguageItalian"; anchors.fill: parent; text: "Italiano"; fontSize: 44; color: Theme.gold }
                Heading { id: portuguese; objectName: "LanguagePortuguese"; anchors.fill: parent; text: "Português"; fontSize: 44; color: Theme.gold }
            }
            IconButton {
                id: languageButton
                objectName: "ChangeLanguage"
                x: parent.width - width - 10
                anchors.verticalCenter: parent.verticalCenter
                size: 92
                glyph: "language"
                tone: Theme.blue
                onClicked: page.language()
            }
        }

        SecondaryButton {
            objectName: "Terms"
            y: page.rowHeight + Theme.gap + (page.rowHeight - height) / 2
            width: (parent.width - Theme.gap) / 2
            icon: "glyph_document"
            term: "PROFILE_TERMS"
            onClicked: page.terms()
        }
        SecondaryButton {
            objectName: "Privacy"
            x: parent.width - width
            y: page.rowHeight + Theme.gap + (page.rowHeight - height) / 2
            width: (parent.width - Theme.gap) / 2
            icon: "glyph_shield"
            term: "PROFILE_PRIVACY"
            onClicked: page.privacy()
        }
        PrimaryButton {
            id: signInButton
            objectName: "SignIn"
            y: 2 * (page.rowHeight + Theme.gap) + (page.rowHeight - height) / 2
            width: parent.width
            icon: "glyph_person"
            term: "PROFILE_SIGN_IN"
            onClicked: page.signIn()
        }
    }

    Well {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 80

        Caption {
            id: version
            objectName: "Version"
            x: Theme.gap
            width: parent.width / 2 - x
            height: parent.height
            horizontalAlignment: Text.AlignLeft
        }
        Caption {
            id: userId
            objectName: "UserId"
            x: parent.width / 2
            width: parent.width / 2 - Theme.gap
            height: parent.height
            horizontalAlignment: Text.AlignRight
        }
    }
}
